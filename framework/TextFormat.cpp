/*
 * Turns numbers, time spans and composite texts such as "{0,6:F1}" into text. FormatList parses
 * the braces and passes the chosen argument to ToString, which picks a formatter by the held type.
 * Finite numbers become a sign and a magnitude, and FormatNumber then chooses a standard letter
 * format or a custom pattern. Most of those get their digits, already rounded, from MakeDigits or
 * ToScientific and only lay them out. No state is kept between calls, and a malformed format
 * throws FormatError.
 */
#include "framework/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "framework/FormatError.h"
#include "platform/core/Invariant.h"

namespace Brask {

namespace {

constexpr const char* InvalidSpecifier = "Format specifier was invalid.";
constexpr const char* BadComposite = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* TooLong = "The formatted text would be longer than 1000000 characters.";
constexpr const char* BadTimeSpanFormat = "Input string was not in a correct format.";

// A finite number split into sign and magnitude; integers stay exact.
struct Number {
    // Selects the field that holds the value: magnitude when true, real when false. The other one
    // stays 0.
    bool isInteger = true;
    bool negative = false;
    std::uint64_t magnitude = 0;
    double real = 0.0;  // absolute value

    bool IsZero() const { return isInteger ? magnitude == 0 : real == 0.0; }
};

Number FromSigned(std::int64_t value) {
    Number n;
    n.negative = value < 0;
    // Two's complement negation in unsigned keeps INT64_MIN exact.
    n.magnitude = n.negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    return n;
}

Number FromReal(double value) {
    Number n;
    n.isInteger = false;
    // signbit also reports -0.0 as negative, which a comparison with 0 would miss. The text
    // writers decide later whether a zero shows its sign.
    n.negative = std::signbit(value);
    n.real = std::fabs(value);
    return n;
}

// An exact decimal without sign: digits before the point (no leading zeros,
// empty for zero) and after it.
struct Digits {
    std::string integer;
    // Trailing zeros are kept here, because the length of this text is the number of decimals to
    // print.
    std::string fraction;

    bool IsZero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

void StripLeadingZeros(std::string& text) {
    // Text made only of zeros becomes empty, which is how a zero integer part is stored: "007"
    // gives "7" and "000" gives "".
    auto first = text.find_first_not_of('0');
    text.erase(0, first == std::string::npos ? text.size() : first);
}

// Fixed text of a non-negative double; to_chars rounds half to even on the
// exact binary value.
std::string Fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so 340 characters beyond the decimals
    // always leave room and the conversion cannot run out of space.
    std::string buffer(static_cast<size_t>(decimals) + 340, '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return buffer;
}

// Decimals that write a double exactly.
int ExactDecimals(double value) {
    if (value == 0.0) return 0;
    int exponent = 0;
    std::frexp(value, &exponent);
    // frexp gives a fraction of 53 bits times 2^exponent, so the lowest bit is worth 2^(exponent -
    // 53). A value with k binary places needs at most k decimal places: 1.5 has exponent 1 and
    // gets 52 decimals, more than enough.
    return exponent >= 53 ? 0 : 53 - exponent;
}

Digits Split(const std::string& fixed) {
    Digits digits;
    auto point = fixed.find('.');
    digits.integer = fixed.substr(0, point);
    if (point != std::string::npos) digits.fraction = fixed.substr(point + 1);
    StripLeadingZeros(digits.integer);
    return digits;
}

// Multiplies by 10^power by moving the decimal point.
void ShiftPoint(Digits& digits, int power) {
    if (power > 0) {
        const auto count = static_cast<size_t>(power);
        // Zeros are added so that there are enough digits to move: 1.5 with power 2 pads "5" to
        // "50" and ends as "150" with no fraction.
        if (digits.fraction.size() < count) digits.fraction.append(count - digits.fraction.size(), '0');
        digits.integer += digits.fraction.substr(0, count);
        digits.fraction.erase(0, count);
    } else if (power < 0) {
        const auto count = static_cast<size_t>(-power);
        // The mirror case pads on the left: 5 with power -3 becomes "005", which moves whole into
        // the fraction and leaves the integer part empty, giving 0.005.
        if (digits.integer.size() < count) digits.integer.insert(0, count - digits.integer.size(), '0');
        digits.fraction.insert(0, digits.integer.substr(digits.integer.size() - count));
        digits.integer.erase(digits.integer.size() - count);
    }
    // Moved digits can start with zeros: 0.05 with power 2 gives "05", which must become "5" to
    // keep the integer part free of leading zeros.
    StripLeadingZeros(digits.integer);
}

// Keeps `keep` digits of a digit string, rounding half to even on the dropped
// ones; true when the rounding carried out of the first digit.
bool RoundDigits(std::string& text, size_t keep, bool previousOdd) {
    if (text.size() <= keep) return false;
    const char first = text[keep];
    bool up = first > '5';
    // A dropped part of exactly one half goes to the even neighbour, while any later non-zero
    // digit makes it more than half. Keeping two digits, "125" gives "12", "135" gives "14" and
    // "1251" gives "13".
    if (first == '5') {
        const bool tail = text.find_first_not_of('0', keep + 1) != std::string::npos;
        // With nothing kept there is no previous digit to inspect, so the caller states whether it
        // counts as odd.
        const bool odd = keep > 0 ? ((text[keep - 1] - '0') % 2 == 1) : previousOdd;
        up = tail || odd;
    }
    text.erase(keep);
    if (!up) return false;
    // Carries from right to left: each 9 turns into 0 until a smaller digit can take the one. If
    // none can, or no digit was kept, the caller must put a "1" in front.
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] != '9') {
            ++text[i];
            return false;
        }
        text[i] = '0';
    }
    return true;
}

void RoundHalfEven(Digits& digits, size_t decimals) {
    if (digits.fraction.size() <= decimals) return;
    // Integer and fraction are rounded as one string so that a carry crosses the point. For 9.995
    // at two decimals, "9995" keeps three digits, rounds to "000" with a carry and becomes "1000",
    // which splits into 10.00.
    std::string all = digits.integer + digits.fraction;
    const bool carry = RoundDigits(all, digits.integer.size() + decimals, false);
    if (carry) all.insert(all.begin(), '1');
    // Counted from the right, because a carry makes the integer part one digit longer while the
    // number of decimals stays fixed.
    const size_t integerLength = all.size() - decimals;
    digits.integer = all.substr(0, integerLength);
    digits.fraction = all.substr(integerLength);
    StripLeadingZeros(digits.integer);
}

// |value| x 10^power, rounded to exactly `decimals` decimals.
Digits MakeDigits(const Number& n, int power, int decimals) {
    Digits digits;
    if (n.isInteger) {
        digits.integer = std::to_string(n.magnitude);
        StripLeadingZeros(digits.integer);
        ShiftPoint(digits, power);
        // Rounding matters only when a negative power moved digits behind the point: 2500 with
        // power -3 and no decimals is 2.500, a tie that goes to the even 2.
        RoundHalfEven(digits, static_cast<size_t>(decimals));
    } else if (decimals + power >= 0) {
        // Asking for the shifted number of decimals makes to_chars do the one and only rounding.
        // For 0.125 with power 2 and no decimals it yields "0.12", and the shift turns that into
        // 12.
        digits = Split(Fixed(n.real, decimals + power));
        ShiftPoint(digits, power);
    } else {
        // Here the rounding position lies left of the units, which to_chars cannot express. The
        // value is written out exactly first and rounded once after the shift, since rounding
        // twice could change the result.
        digits = Split(Fixed(n.real, ExactDecimals(n.real)));
        ShiftPoint(digits, power);
        RoundHalfEven(digits, static_cast<size_t>(decimals));
    }
    // Integers and shifted values may have fewer decimals than asked for: 5 at two decimals needs
    // "00" added to print as 5.00.
    if (digits.fraction.size() < static_cast<size_t>(decimals))
        digits.fraction.append(static_cast<size_t>(decimals) - digits.fraction.size(), '0');
    return digits;
}

// `significant` digits d.ddd and the decimal exponent of the first one.
struct Scientific {
    std::string digits;
    int exponent = 0;
};

// Requires at least one significant digit; the real branch passes one less than that to to_chars
// as its precision.
Scientific ToScientific(const Number& n, int significant) {
    Scientific result;
    const auto count = static_cast<size_t>(significant);
    if (n.IsZero()) {
        // Zero has no first significant digit, so it is given exponent 0 and all-zero digits.
        result.digits.assign(count, '0');
        return result;
    }
    if (n.isInteger) {
        std::string text = std::to_string(n.magnitude);
        result.exponent = static_cast<int>(text.size()) - 1;
        // A carry adds a digit in front, so the last one is dropped and the exponent rises: 999 at
        // two digits becomes "00", then "100", then "10" with exponent 3.
        if (RoundDigits(text, count, false)) {
            text.insert(text.begin(), '1');
            text.pop_back();
            ++result.exponent;
        }
        if (text.size() < count) text.append(count - text.size(), '0');
        result.digits = text;
        return result;
    }
    // Room for the largest precision a format can name (two digits): "d." + 99 digits + "e-324".
    char buffer[128];
    const auto written =
        std::to_chars(buffer, buffer + sizeof(buffer), n.real, std::chars_format::scientific, significant - 1);
    if (written.ec != std::errc()) throw FormatError(InvalidSpecifier);
    std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') result.digits.push_back(c);
    std::string_view exponent = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus, and to_chars writes "e+03" for positive
    // exponents.
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

std::string Group(const std::string& integer) {
    std::string result;
    const size_t length = integer.size();
    for (size_t i = 0; i < length; ++i) {
        result.push_back(integer[i]);
        // Digits still to come decide the comma, so groups are counted from the right: "1234567"
        // gets one after the "1" and one after the "4".
        const size_t remaining = length - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) result.push_back(',');
    }
    return result;
}

std::string Exponent(int exponent, int minimumDigits, char letter) {
    std::string digits = std::to_string(std::abs(exponent));
    // Pads short exponents but never cuts long ones: -5 with three digits gives "E-005".
    if (digits.size() < static_cast<size_t>(minimumDigits)) digits.insert(0, static_cast<size_t>(minimumDigits) - digits.size(), '0');
    return std::string(1, letter) + (exponent < 0 ? '-' : '+') + digits;
}

// The caller says whether the printed digits are all zero, since a small negative can round to
// zero: -0.001 at two decimals prints as 0.00, without a minus.
std::string Sign(const Number& n, bool zero) { return n.negative && !zero ? "-" : ""; }

std::string FixedText(const Number& n, int power, int decimals, bool grouped) {
    Digits digits = MakeDigits(n, power, decimals);
    // The integer part is empty for values below one, and these formats need a digit before the
    // point.
    std::string integer = digits.integer.empty() ? "0" : digits.integer;
    std::string text = Sign(n, digits.IsZero()) + (grouped ? Group(integer) : integer);
    if (decimals > 0) text += "." + digits.fraction;
    return text;
}

std::string GeneralText(const Number& n, int precision, char letter) {
    Scientific s = ToScientific(n, precision);
    const bool zero = s.digits.find_first_not_of('0') == std::string::npos;
    if (zero) return "0";
    std::string text = Sign(n, false);
    // Plain notation is used while the exponent is above -5 and below the precision. 1234.5 has
    // exponent 3, so five digits give 1234.5 but three give 1.23E+03. The test uses the exponent
    // after rounding.
    if (s.exponent > -5 && s.exponent < precision) {
        std::string integer, fraction;
        if (s.exponent >= 0) {
            integer = s.digits.substr(0, static_cast<size_t>(s.exponent) + 1);
            fraction = s.digits.substr(static_cast<size_t>(s.exponent) + 1);
        } else {
            integer = "0";
            // Restores the zeros between the point and the first digit: exponent -4 needs three,
            // so the digits "12" become 0.00012.
            fraction = std::string(static_cast<size_t>(-s.exponent - 1), '0') + s.digits;
        }
        // When only zeros are left, find_last_not_of returns npos; adding one wraps to 0 and the
        // whole text is erased, so no point is written either. The same idiom is used below and in
        // TrimmedFraction.
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += integer;
        if (!fraction.empty()) text += "." + fraction;
        return text;
    }
    std::string rest = s.digits.substr(1);
    rest.erase(rest.find_last_not_of('0') + 1);
    text += s.digits.substr(0, 1);
    if (!rest.empty()) text += "." + rest;
    return text + Exponent(s.exponent, 2, letter == 'g' ? 'e' : 'E');
}

std::string ExponentialText(const Number& n, int decimals, char letter) {
    // One digit stands before the point, hence one more significant digit than decimals: 1234.5
    // with two decimals gives 1.23E+003.
    Scientific s = ToScientific(n, decimals + 1);
    const bool zero = s.digits.find_first_not_of('0') == std::string::npos;
    std::string text = Sign(n, zero) + s.digits.substr(0, 1);
    if (decimals > 0) text += "." + s.digits.substr(1);
    return text + Exponent(s.exponent, 3, letter);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A standard format is one letter and at most two digits; anything else is a
// custom pattern.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // The length limit comes first, so "F123" is treated as a custom pattern. A single unknown
    // letter still counts as standard and is rejected later by FormatNumber.
    if (format.empty() || format.size() > 3 || !IsLetter(format[0])) return false;
    // Minus one means that no precision was given, which callers must tell apart from an explicit
    // 0 as in "F0".
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (!IsDigit(c)) return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = format[0];
    return true;
}

// Custom numeric patterns.
enum class TokenKind { Zero, Hash, Point, Comma, Percent, Literal };

struct Token {
    TokenKind kind;
    std::string text;  // literals only
};

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Escaped and quoted characters are skipped so that a semicolon inside them does not split
        // the pattern. Errors such as an unclosed quote are left for Tokenize to report.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            auto close = format.find(c, i + 1);
            // Semicolons after the second are not separators and stay in the third section as
            // ordinary text.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

std::vector<Token> Tokenize(std::string_view section) {
    std::vector<Token> tokens;
    // Neighbouring literal characters are merged into a single token.
    auto literal = [&tokens](std::string_view text) {
        if (!tokens.empty() && tokens.back().kind == TokenKind::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({TokenKind::Literal, std::string(text)});
    };
    bool sawPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '0': tokens.push_back({TokenKind::Zero, {}}); break;
            case '#': tokens.push_back({TokenKind::Hash, {}}); break;
            case '.':
                // Only the first point counts; later ones are dropped.
                if (!sawPoint) tokens.push_back({TokenKind::Point, {}});
                sawPoint = true;
                break;
            case ',': tokens.push_back({TokenKind::Comma, {}}); break;
            case '%': tokens.push_back({TokenKind::Percent, {}}); break;
            case '\\':
                if (i + 1 >= section.size()) throw FormatError("Invalid format string.");
                literal(section.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                auto close = section.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatError("Invalid format string.");
                literal(section.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case 'E':
            case 'e': {
                // An E is an exponent only when a zero follows, directly or after a sign.
                // Otherwise just the letter becomes literal text, and the sign after it is read on
                // the next pass.
                size_t next = i + 1;
                if (next < section.size() && (section[next] == '+' || section[next] == '-')) ++next;
                if (next < section.size() && section[next] == '0')
                    throw FormatError("Exponent notation is not supported in custom number formats.");
                literal(section.substr(i, 1));
                break;
            }
            default: literal(section.substr(i, 1)); break;
        }
    }
    return tokens;
}

struct Layout {
    // Positions in this struct count digit placeholders, not characters. "#,##0.00" gives a
    // digitCount of 6, decimalPos 4, firstZero 3 and lastZero 6.
    int digitCount = 0;
    int decimalPos = -1;
    int firstZero = -1;  // placeholder index of the first "0"
    int lastZero = 0;    // placeholder count up to and including the last "0"
    bool grouping = false;
    int power = 0;  // from "%" and scaling commas
};

Layout Analyse(const std::vector<Token>& tokens) {
    Layout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    for (const Token& token : tokens) {
        switch (token.kind) {
            case TokenKind::Zero:
                if (layout.firstZero < 0) layout.firstZero = layout.digitCount;
                ++layout.digitCount;
                layout.lastZero = layout.digitCount;
                break;
            case TokenKind::Hash: ++layout.digitCount; break;
            case TokenKind::Point:
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case TokenKind::Comma:
                // A comma before the first placeholder or after the point has no effect.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            // Adjacent commas form one run, which matters when it ends up scaling:
                            // "0,," divides by 1000 twice. The break leaves the switch and keeps
                            // the position of the run.
                            ++thousandCount;
                            break;
                        }
                        // A new comma further on shows that the earlier run had digits after it,
                        // so that run meant grouping.
                        layout.grouping = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case TokenKind::Percent: layout.power += 2; break;
            case TokenKind::Literal: break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // The last run scales when it touches the point or the end of the digits, and groups
        // otherwise. "0," gives power -3, "#,##0" gives grouping, and "0,0," gives both.
        if (thousandPos == layout.decimalPos)
            layout.power -= 3 * thousandCount;
        else
            layout.grouping = true;
    }
    return layout;
}

std::string WriteCustom(const std::vector<Token>& tokens, const Layout& layout, const Digits& digits, bool withSign) {
    const int intPlaceholders = layout.decimalPos;
    // Integer digits that must appear, counted from the first "0" to the point. Hashes after that
    // zero count as well, so "0##" requires three.
    const int minInt = (layout.firstZero >= 0 && layout.firstZero < layout.decimalPos) ? layout.decimalPos - layout.firstZero : 0;
    const int intLength = static_cast<int>(digits.integer.size());
    std::string out;
    if (withSign) out.push_back('-');

    auto emitInteger = [&](int power) {
        // `power` is the power of ten of the digit being written. Positions beyond the number's
        // length are filled with 0.
        out.push_back(power < intLength ? digits.integer[static_cast<size_t>(intLength - 1 - power)] : '0');
        if (layout.grouping && power > 0 && power % 3 == 0) out.push_back(',');
    };

    int placeholder = 0;   // integer placeholders seen
    size_t fractionAt = 0;  // fraction digits written
    bool inFraction = false;
    for (const Token& token : tokens) {
        switch (token.kind) {
            case TokenKind::Zero:
            case TokenKind::Hash:
                if (!inFraction) {
                    const int power = intPlaceholders - 1 - placeholder;
                    if (placeholder == 0)
                        for (int extra = intLength - 1; extra > power; --extra) emitInteger(extra);
                    // A position with neither a digit nor a required zero writes nothing: 5 in
                    // "#00" skips the hash and gives "05".
                    if (power < intLength || power < minInt) emitInteger(power);
                    ++placeholder;
                } else if (fractionAt < digits.fraction.size()) {
                    out.push_back(digits.fraction[fractionAt++]);
                }
                break;
            case TokenKind::Point:
                // A pattern such as ".00" has no placeholder to carry the integer digits, so they
                // are written at the point: 12.5 gives 12.50, and 0.5 gives .50.
                if (intPlaceholders == 0)
                    for (int power = intLength - 1; power >= 0; --power) emitInteger(power);
                inFraction = true;
                // The fraction was trimmed beforehand, so a whole number in "0.##" prints without
                // a point.
                if (!digits.fraction.empty()) out.push_back('.');
                break;
            case TokenKind::Comma: break;
            case TokenKind::Percent: out.push_back('%'); break;
            case TokenKind::Literal: out += token.text; break;
        }
    }
    return out;
}

std::string CustomText(const Number& n, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    auto find = [&sections](size_t wanted) -> size_t {
        // An absent or empty section falls back to the first one.
        return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    };
    size_t section = find(n.IsZero() ? 2 : n.negative ? 1 : 0);
    while (true) {
        const std::vector<Token> tokens = Tokenize(sections[section]);
        const Layout layout = Analyse(tokens);
        // Every placeholder after the point allows a decimal, but only those up to the last "0"
        // are required. In "0.0#" that is one required and two allowed, so 1 prints as 1.0 and
        // 1.25 as 1.25.
        const int maxDecimals = layout.digitCount - layout.decimalPos;
        const int minDecimals = layout.lastZero > layout.decimalPos ? layout.lastZero - layout.decimalPos : 0;
        Digits digits = MakeDigits(n, layout.power, maxDecimals);
        // A value can become zero only through rounding, and then belongs in the zero section:
        // -0.001 in "0.0;(0.0);zero" starts in the second section and ends as "zero". The zero
        // section is the same on each pass, so there are at most two.
        if (digits.IsZero()) {
            const size_t zeroSection = find(2);
            if (zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        auto last = digits.fraction.find_last_not_of('0');
        const size_t keep = std::max(static_cast<size_t>(minDecimals), last == std::string::npos ? 0 : last + 1);
        if (digits.fraction.size() > keep) digits.fraction.erase(keep);
        // Only the first section gets an automatic minus; a separate negative section spells out
        // its own marking, such as brackets.
        const bool withSign = section == 0 && n.negative && !digits.IsZero();
        return WriteCustom(tokens, layout, digits, withSign);
    }
}

std::string FormatNumber(const Number& n, std::string_view format, bool single) {
    char letter = 'G';
    int precision = -1;
    // An empty format keeps the defaults above and acts as "G". When parsing fails, the letter and
    // precision are not used.
    if (!format.empty() && !ParseStandard(format, letter, precision)) return CustomText(n, format);
    switch (letter) {
        case 'D':
        case 'd': {
            if (!n.isInteger) throw FormatError(InvalidSpecifier);
            std::string digits = std::to_string(n.magnitude);
            // The precision is a minimum digit count and excludes the sign: -5 with "D3" gives
            // -005.
            if (precision > 0 && digits.size() < static_cast<size_t>(precision))
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return Sign(n, n.magnitude == 0) + digits;
        }
        case 'G':
        case 'g':
            // "G" and "G0" both go on to the plain conversion below, which rounds to no digit
            // count.
            if (precision > 0) return GeneralText(n, precision, letter);
            if (n.isInteger) return Sign(n, n.magnitude == 0) + std::to_string(n.magnitude);
            // The value was widened to double, so a float is narrowed again before conversion.
            // Otherwise 0.1f would be printed from its double value, which is not the double
            // nearest to 0.1.
            return single ? Engine::Invariant::ToString(static_cast<float>(n.negative ? -n.real : n.real))
                          : Engine::Invariant::ToString(n.negative ? -n.real : n.real);
        case 'R':
        case 'r':
            if (n.isInteger) throw FormatError(InvalidSpecifier);
            return single ? Engine::Invariant::ToString(static_cast<float>(n.negative ? -n.real : n.real))
                          : Engine::Invariant::ToString(n.negative ? -n.real : n.real);
        case 'F':
        case 'f': return FixedText(n, 0, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n': return FixedText(n, 0, precision < 0 ? 2 : precision, true);
        case 'P':
        // Power 2 turns the fraction into a percentage before rounding: 0.1234 gives "12.34 %".
        case 'p': return FixedText(n, 2, precision < 0 ? 2 : precision, true) + " %";
        case 'E':
        case 'e': return ExponentialText(n, precision < 0 ? 6 : precision, letter);
        default: throw FormatError(InvalidSpecifier);
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Time spans.

std::string Padded(std::int64_t value, int width) {
    std::string text = std::to_string(value);
    // Expects a non-negative value, since zeros would otherwise land before the minus sign. Longer
    // values are kept whole: 123 at width 2 stays 123.
    if (text.size() < static_cast<size_t>(width)) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

struct SpanParts {
    bool negative;
    std::int64_t days, hours, minutes, seconds;
    std::string fraction;  // seven digits
};

SpanParts Parts(const TimeSpan& span) {
    auto magnitude = [](std::int64_t v) { return v < 0 ? -v : v; };
    SpanParts parts;
    // The sign is taken from the ticks because the leading parts may be 0, as the days are for a
    // span of minus one hour. The parts themselves are stored without sign.
    parts.negative = span.Ticks() < 0;
    parts.days = magnitude(span.Days());
    parts.hours = magnitude(span.Hours());
    parts.minutes = magnitude(span.Minutes());
    parts.seconds = magnitude(span.Seconds());
    // Leading zeros carry meaning in a fraction: 5 ticks must read "0000005".
    parts.fraction = Padded(magnitude(span.Ticks() % TimeSpan::TicksPerSecond), 7);
    return parts;
}

std::string TrimmedFraction(const std::string& fraction, size_t count) {
    std::string text = fraction.substr(0, count);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

std::string CustomSpan(const TimeSpan& span, std::string_view format) {
    // The sign in the parts is not used below, so a custom pattern shows a negative span by its
    // magnitude.
    const SpanParts parts = Parts(span);
    std::string out;
    size_t i = 0;
    // Counts how often the letter at the current position repeats; that count sets the width of
    // the field.
    auto run = [&](char c) {
        size_t count = 1;
        while (i + count < format.size() && format[i + count] == c) ++count;
        return count;
    };
    while (i < format.size()) {
        const char c = format[i];
        size_t count = 1;
        switch (c) {
            case 'd':
                count = run(c);
                if (count > 8) throw FormatError(BadTimeSpanFormat);
                out += Padded(parts.days, static_cast<int>(count));
                break;
            case 'h':
            case 'm':
            case 's': {
                count = run(c);
                if (count > 2) throw FormatError(BadTimeSpanFormat);
                const std::int64_t value = c == 'h' ? parts.hours : c == 'm' ? parts.minutes : parts.seconds;
                out += Padded(value, static_cast<int>(count));
                break;
            }
            case 'f':
                count = run(c);
                if (count > 7) throw FormatError(BadTimeSpanFormat);
                // Extra digits are cut off, not rounded: the fraction "1290000" with "ff" gives
                // 12.
                out += parts.fraction.substr(0, count);
                break;
            case 'F':
                count = run(c);
                if (count > 7) throw FormatError(BadTimeSpanFormat);
                // Only the digits are trimmed. A separator written as literal text before them
                // stays, even when nothing is left to follow it.
                out += TrimmedFraction(parts.fraction, count);
                break;
            case '%':
                // "%x" is the single specifier x; it may not be another "%".
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatError(BadTimeSpanFormat);
                // Only the percent sign is consumed here; the next pass handles the specifier
                // itself.
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatError(BadTimeSpanFormat);
                out.push_back(format[i + 1]);
                count = 2;
                break;
            case '\'':
            case '"': {
                auto close = format.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatError(BadTimeSpanFormat);
                out += format.substr(i + 1, close - i - 1);
                // Covers both quotes as well as the text between them.
                count = close - i + 1;
                break;
            }
            // Separators have no meaning of their own, so a colon must be quoted or escaped, as in
            // "hh':'mm".
            default: throw FormatError(BadTimeSpanFormat);
        }
        i += count;
    }
    return out;
}

std::string StandardSpan(const TimeSpan& span, char kind) {
    const SpanParts parts = Parts(span);
    std::string out = parts.negative ? "-" : "";
    switch (kind) {
        case 'c': {
            // One day, 2 hours, 3 minutes and 4 seconds gives 1.02:03:04 here, 1:2:03:04 for 'g'
            // and 1:02:03:04.0000000 for 'G'.
            if (parts.days != 0) out += std::to_string(parts.days) + ".";
            out += Padded(parts.hours, 2) + ":" + Padded(parts.minutes, 2) + ":" + Padded(parts.seconds, 2);
            if (parts.fraction != "0000000") out += "." + parts.fraction;
            return out;
        }
        case 'g': {
            if (parts.days != 0) out += std::to_string(parts.days) + ":";
            out += std::to_string(parts.hours) + ":" + Padded(parts.minutes, 2) + ":" + Padded(parts.seconds, 2);
            const std::string fraction = TrimmedFraction(parts.fraction, 7);
            if (!fraction.empty()) out += "." + fraction;
            return out;
        }
        default:  // 'G'
            return out + std::to_string(parts.days) + ":" + Padded(parts.hours, 2) + ":" + Padded(parts.minutes, 2) +
                   ":" + Padded(parts.seconds, 2) + "." + parts.fraction;
    }
}

std::string Align(std::string text, long alignment) {
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    // Text that already fills the width is returned uncut, and an alignment of 0 always ends here.
    // A positive alignment pads on the left, a negative one on the right.
    if (text.size() >= width) return text;
    if (alignment > 0) return std::string(width - text.size(), ' ') + text;
    return text + std::string(width - text.size(), ' ');
}

}  // namespace

std::string TextFormat::FormatInteger(std::int64_t value, std::string_view format) {
    return FormatNumber(FromSigned(value), format, false);
}

std::string TextFormat::FormatUnsigned(std::uint64_t value, std::string_view format) {
    Number n;
    n.magnitude = value;
    return FormatNumber(n, format, false);
}

std::string TextFormat::FormatSingle(float value, std::string_view format) {
    // Infinities and NaN have no digits to lay out, so they are handled first and ignore the
    // format.
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatNumber(FromReal(value), format, true);
}

std::string TextFormat::FormatDouble(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatNumber(FromReal(value), format, false);
}

std::string TextFormat::FormatTimeSpan(const TimeSpan& span, std::string_view format) {
    if (format.empty()) return StandardSpan(span, 'c');
    // A single character is always a standard format here. To show just one custom field, such as
    // the hours, the pattern has to be "%h".
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T': return StandardSpan(span, 'c');
            case 'g': return StandardSpan(span, 'g');
            case 'G': return StandardSpan(span, 'G');
            default: throw FormatError(BadTimeSpanFormat);
        }
    }
    return CustomSpan(span, format);
}

std::string TextFormat::ToString(const Arg& value, std::string_view format) {
    return std::visit(
        [format](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // A missing value gives empty text. Booleans and strings ignore the format, so a
            // specifier on them is not an error.
            if constexpr (std::is_same_v<V, std::monostate>) return {};
            else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::int64_t>) return FormatInteger(v, format);
            else if constexpr (std::is_same_v<V, std::uint64_t>) return FormatUnsigned(v, format);
            else if constexpr (std::is_same_v<V, float>) return FormatSingle(v, format);
            else if constexpr (std::is_same_v<V, double>) return FormatDouble(v, format);
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return FormatTimeSpan(v, format);
        },
        value.Get());
}

std::string TextFormat::FormatList(std::string_view composite, std::span<const Arg> args) {
    constexpr long Limit = 1'000'000;  // index, width and whole-text bound, so data cannot ask for huge texts
    std::string out;
    out.reserve(composite.size() + 16);
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < composite.size() && composite[i] == ' ') ++i;
    };
    auto number = [&](long& value) {
        // At least one digit is required, so "{}" and "{ 0}" are both rejected.
        if (i >= composite.size() || !IsDigit(composite[i])) throw FormatError(BadComposite);
        value = 0;
        while (i < composite.size() && IsDigit(composite[i])) {
            value = value * 10 + (composite[i++] - '0');
            // Checked after every digit, so the value stays far below the range of long however
            // many digits follow.
            if (value >= Limit) throw FormatError(BadComposite);
        }
    };
    while (i < composite.size()) {
        const char c = composite[i];
        if (c == '}') {
            // Doubled braces stand for one literal brace. A single closing brace outside an item
            // is an error.
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatError(BadComposite);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        long index = 0;
        number(index);
        skipBlanks();
        long alignment = 0;
        if (i < composite.size() && composite[i] == ',') {
            ++i;
            skipBlanks();
            bool left = false;
            if (i < composite.size() && composite[i] == '-') {
                left = true;
                ++i;
            }
            number(alignment);
            if (left) alignment = -alignment;
            skipBlanks();
        }
        std::string_view itemFormat;
        if (i < composite.size() && composite[i] == ':') {
            const size_t start = ++i;
            while (i < composite.size() && composite[i] != '}') {
                // The item format runs to the first closing brace and has no escape for braces, so
                // an opening one is refused.
                if (composite[i] == '{') throw FormatError(BadComposite);
                ++i;
            }
            itemFormat = composite.substr(start, i - start);
        }
        if (i >= composite.size() || composite[i] != '}') throw FormatError(BadComposite);
        ++i;
        // Tested after the whole item has been parsed, so broken syntax is reported before a bad
        // index.
        if (static_cast<size_t>(index) >= args.size()) throw FormatError(BadIndex);
        std::string item = ToString(args[static_cast<size_t>(index)], itemFormat);
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        // The larger of text and width is exactly the size Align returns, so an oversized result
        // is refused before any padding is allocated.
        if (out.size() + std::max(item.size(), width) > static_cast<size_t>(Limit)) throw FormatError(TooLong);
        out += Align(std::move(item), alignment);
    }
    return out;
}

}  // namespace Brask
