/*
 * Numbers the languages and gives each enumerator its written name through an EnumTraits
 * specialisation. PellumoLocalization casts the device's system-language number straight to this
 * enum, then uses the enum as the key of its text tables and the names in its warnings.
 */
#pragma once

#include "framework/EnumTraits.h"

namespace Pellumo::PellumoSpace {

// The engine's system-language numbering.
enum class PellumoLanguages : int {
    // The numbers are part of the contract with the engine: shifting one would make the cast in
    // PellumoLocalization::Setup pick another language.
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    // Both spellings have the value 18, so they compare equal and a switch can't have a case for
    // each.
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    // The two scripts have numbers apart from plain Chinese (6), so code that handles Chinese has
    // to consider all three values.
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    // On this value PellumoLocalization::Setup asks the platform's locale for its language code
    // before settling on a language.
    Unknown = 42,
    // Comes after Unknown, so Unknown can't serve as an upper bound for the valid numbers.
    Hindi = 43,
};

}  // namespace Pellumo::PellumoSpace

// Hungarian shares 18 with Hugarian; the first name is the one written.
template <>
struct Brask::EnumTraits<Pellumo::PellumoSpace::PellumoLanguages> {
    using L = Pellumo::PellumoSpace::PellumoLanguages;
    static constexpr std::string_view Name = "PellumoLanguages";
    // A new enumerator needs a row here too; PellumoLocalization's warning falls back to the bare
    // number when a value has no name.
    static constexpr Brask::EnumMember<L> Members[] = {
        {L::Afrikaans, "Afrikaans"},   {L::Arabic, "Arabic"},
        {L::Basque, "Basque"},         {L::Belarusian, "Belarusian"},
        {L::Bulgarian, "Bulgarian"},   {L::Catalan, "Catalan"},
        {L::Chinese, "Chinese"},       {L::Czech, "Czech"},
        {L::Danish, "Danish"},         {L::Dutch, "Dutch"},
        {L::English, "English"},       {L::Estonian, "Estonian"},
        {L::Faroese, "Faroese"},       {L::Finnish, "Finnish"},
        {L::French, "French"},         {L::German, "German"},
        {L::Greek, "Greek"},           {L::Hebrew, "Hebrew"},
        {L::Hugarian, "Hugarian"},     {L::Hungarian, "Hungarian"},
        {L::Icelandic, "Icelandic"},   {L::Indonesian, "Indonesian"},
        {L::Italian, "Italian"},       {L::Japanese, "Japanese"},
        {L::Korean, "Korean"},         {L::Latvian, "Latvian"},
        {L::Lithuanian, "Lithuanian"}, {L::Norwegian, "Norwegian"},
        {L::Polish, "Polish"},         {L::Portuguese, "Portuguese"},
        {L::Romanian, "Romanian"},     {L::Russian, "Russian"},
        {L::SerboCroatian, "SerboCroatian"}, {L::Slovak, "Slovak"},
        {L::Slovenian, "Slovenian"},   {L::Spanish, "Spanish"},
        {L::Swedish, "Swedish"},       {L::Thai, "Thai"},
        {L::Turkish, "Turkish"},       {L::Ukrainian, "Ukrainian"},
        {L::Vietnamese, "Vietnamese"}, {L::ChineseSimplified, "ChineseSimplified"},
        {L::ChineseTraditional, "ChineseTraditional"}, {L::Unknown, "Unknown"},
        {L::Hindi, "Hindi"},
    };
};
