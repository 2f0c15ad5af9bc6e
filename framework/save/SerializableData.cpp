/*
 * Writes the map of saved texts as one JSON document and reads it back. Reading first tries
 * CanonicalReader, a strict parser for the compact layout AppendJson produces, and falls back to
 * SaveReader, a handler for nlohmann's streaming parser that accepts other layouts and words the
 * failure. Both readers fill the same map, so it is emptied between them and again when the second
 * one fails. In both, the first of a repeated key is the one that stays.
 */
#include "framework/save/SerializableData.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "framework/save/FieldJson.h"
#include "platform/core/Invariant.h"

namespace Brask {

namespace {

// Streams the document straight into the map: no tree of a large save is
// ever built.
class SaveReader {
public:
    using json = nlohmann::json;

    // Keeps a reference to the map, which is filled while parsing goes on; after a failure it may
    // hold the pairs read so far.
    explicit SaveReader(Engine::OrderedMap<std::string, std::string>& dict) : _dict(dict) {}

    const std::optional<std::string>& Failure() const { return _failure; }

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(json::number_integer_t) { return Scalar(); }
    bool number_unsigned(json::number_unsigned_t) { return Scalar(); }
    bool number_float(json::number_float_t, const json::string_t&) { return Scalar(); }
    bool binary(json::binary_t&) { return Scalar(); }

    // Texts are the one kind allowed as _k or _v; anywhere else they are handled like other
    // scalars. A member repeated within one pair overwrites the earlier text, unlike a key
    // repeated in a later pair.
    bool string(json::string_t& value) {
        if (_skipDepth > 0) return true;
        switch (_state) {
            case State::PairMember:
                if (_member == Member::Key) {
                    _key = std::move(value);
                    _hasKey = true;
                } else if (_member == Member::Value) {
                    _value = std::move(value);
                    _hasValue = true;
                }
                _state = State::Pair;
                return true;
            default:
                return Scalar();
        }
    }

    bool start_object(std::size_t) {
        // Lists and objects share one depth counter; the parser already guarantees that brackets
        // match.
        if (_skipDepth > 0) return ++_skipDepth, true;
        switch (_state) {
            case State::Start: _state = State::Top; return true;
            case State::TopMember:
                if (_member == Member::List) return Fail("_serializedData is not a list");
                return Skip(State::Top);
            case State::List:
                // Without this reset, a pair lacking _v would pass with the text and flag of the
                // pair before it.
                _key.clear();
                _value.clear();
                _hasKey = _hasValue = false;
                _state = State::Pair;
                return true;
            case State::PairMember:
                if (_member != Member::Other) return Fail(PairFailure());
                return Skip(State::Pair);
            default: return Fail("unexpected object");
        }
    }

    bool start_array(std::size_t) {
        if (_skipDepth > 0) return ++_skipDepth, true;
        switch (_state) {
            case State::Start: return Fail("the document is not an object");
            case State::TopMember:
                if (_member != Member::List) return Skip(State::Top);
                _dict.clear();  // a repeated list member replaces the earlier one
                // Failure messages number pairs from 0 within the list now being read.
                _pairIndex = 0;
                _hasList = true;
                _state = State::List;
                return true;
            case State::List: return Fail("pair " + std::to_string(_pairIndex) + " is not an object");
            case State::PairMember:
                if (_member != Member::Other) return Fail(PairFailure());
                return Skip(State::Pair);
            default: return Fail("unexpected list");
        }
    }

    // A name can only come inside an object, so outside skipped values the state is Top or Pair,
    // and the else branch means Pair.
    bool key(json::string_t& name) {
        if (_skipDepth > 0) return true;
        if (_state == State::Top) {
            _member = name == "_serializedData" ? Member::List : Member::Other;
            _state = State::TopMember;
        } else {
            _member = name == "_k" ? Member::Key : name == "_v" ? Member::Value : Member::Other;
            _state = State::PairMember;
        }
        return true;
    }

    bool end_object() {
        if (_skipDepth > 0) return EndSkipped();
        // The only other object that can close here is the document itself.
        if (_state == State::Pair) {
            // A pair without both texts is no save's pair: the store never writes one.
            if (!_hasKey) return Fail("pair " + std::to_string(_pairIndex) + " has no _k");
            if (!_hasValue) return Fail("pair " + std::to_string(_pairIndex) + " has no _v");
            _dict.insert(_key, std::move(_value));  // keeps the first of a repeated key
            ++_pairIndex;
            _state = State::List;
        } else {
            // An empty list is a valid save, a missing one is not; the flag tells them apart, as
            // the map is empty in both cases.
            if (!_hasList) return Fail("the document has no _serializedData list");
            _state = State::Done;
        }
        return true;
    }

    bool end_array() {
        if (_skipDepth > 0) return EndSkipped();
        // Lists under other members are skipped, so the one closing here is _serializedData.
        _state = State::Top;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        // A reason already set by a handler is more exact than a syntax position, so it is kept.
        if (!_failure) _failure = FieldJson::SyntaxError(position);
        return false;
    }

private:
    // Where the parser stands in the document. {"_serializedData":[{"_k":"a","_v":"b"}]} runs
    // Start, Top, TopMember, List, Pair, then PairMember and Pair for each member, and back
    // through List and Top to Done. A state ending in Member means a name was read and its value
    // is due.
    enum class State { Start, Top, TopMember, List, Pair, PairMember, Done };
    enum class Member { List, Key, Value, Other };

    // Takes a value that cannot be a pair's text. Under an unknown name it is dropped and the
    // state steps back to the enclosing object; in place of the list, a pair, _k or _v it ends the
    // read.
    bool Scalar() {
        if (_skipDepth > 0) return true;
        switch (_state) {
            case State::Start: return Fail("the document is not an object");
            case State::TopMember:
                if (_member == Member::List) return Fail("_serializedData is not a list");
                _state = State::Top;
                return true;
            case State::List: return Fail("pair " + std::to_string(_pairIndex) + " is not an object");
            case State::PairMember:
                if (_member != Member::Other) return Fail(PairFailure());
                _state = State::Pair;
                return true;
            default: return Fail("unexpected value");
        }
    }

    // Called only while _member is Key or Value, so a two-way choice is enough.
    std::string PairFailure() const {
        return "pair " + std::to_string(_pairIndex) + ": " + (_member == Member::Key ? "_k" : "_v") +
               " is not a text";
    }

    // Passes over an unknown member's list or object. The depth starts at 1 for the bracket just
    // opened: for [1,{"a":2}] it goes 1, 2, 1, 0, and at 0 the state becomes `resume`.
    bool Skip(State resume) {
        _resume = resume;
        _skipDepth = 1;
        return true;
    }

    bool EndSkipped() {
        if (--_skipDepth == 0) _state = _resume;
        return true;
    }

    // Returning false from a handler makes the parser stop, so callers return this result
    // directly.
    bool Fail(std::string reason) {
        _failure = std::move(reason);
        return false;
    }

    Engine::OrderedMap<std::string, std::string>& _dict;
    State _state = State::Start;
    State _resume = State::Start;
    Member _member = Member::Other;
    int _skipDepth = 0;
    std::size_t _pairIndex = 0;
    bool _hasList = false;
    bool _hasKey = false;
    bool _hasValue = false;
    std::string _key;
    std::string _value;
    std::optional<std::string> _failure;
};


// The form the store itself writes, read without a general JSON reader.
// Anything else (white space, other members, bad escapes or UTF-8) answers
// false and the general reader takes over, with its failure messages.
class CanonicalReader {
    // Marks the ASCII bytes a text may hold as they are. Bytes from 0x80 stay false, which sends
    // them to the UTF-8 check.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();

public:
    explicit CanonicalReader(std::string_view text) : _text(text) {}

    // On false the map may already hold some pairs; the caller has to clear it before another
    // reader fills it.
    bool Read(Engine::OrderedMap<std::string, std::string>& dict) {
        if (!Literal("{\"_serializedData\":[")) return false;
        // Pairs go in a few behind the parse: each key's index slot is
        // fetched when the key is read, so a large save does not wait on
        // one cache miss per pair. Keys go in in document order, so the first
        // of a repeated key still wins.
        constexpr std::size_t Ahead = 8;
        std::array<std::pair<std::string, std::string>, Ahead> pending;
        std::size_t read = 0, added = 0;
        if (!Literal("]")) {
            do {
                // The slots form a ring. Once the eighth pair is read, the oldest is added, so its
                // slot is free when the ninth pair lands on it.
                auto& [key, value] = pending[read % Ahead];
                if (!Literal("{\"_k\":") || !String(key) || !Literal(",\"_v\":") || !String(value) || !Literal("}"))
                    return false;
                dict.Prefetch(key);
                if (++read - added == Ahead) Add(dict, pending[added++ % Ahead]);
            } while (Literal(","));
            if (!Literal("]")) return false;
        }
        // Even a line break after the last brace refuses the text here. The pairs still pending go
        // in only after this check.
        if (!Literal("}") || _at != _text.size()) return false;
        while (added < read) Add(dict, pending[added++ % Ahead]);
        return true;
    }

private:
    static void Add(Engine::OrderedMap<std::string, std::string>& dict, std::pair<std::string, std::string>& pair) {
        dict.insert(pair.first, std::move(pair.second));
    }

    // Moves on only when the part matches, so a failed try can be followed by another, as with "]"
    // for an empty list. Near the end the comparison covers just what is left and so does not
    // match.
    bool Literal(std::string_view part) {
        if (_text.compare(_at, part.size(), part) != 0) return false;
        _at += part.size();
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads exactly four hex digits, most significant first: "20AC" gives 0x20AC.
    bool Hex4(std::uint32_t& code) {
        if (_at + 4 > _text.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = HexDigit(_text[_at++]);
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // Expects a code point that is no surrogate, which String ensures. 0x20AC takes the three-byte
    // branch and gives E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool String(std::string& out) {
        // The ring hands the same strings out again, and a value may have been moved from, so
        // neither can be assumed empty.
        out.clear();
        if (!Literal("\"")) return false;
        for (;;) {
            // Unescaped stretches are copied in one append; only an escape, the closing quote or a
            // refusal ends a run.
            size_t run = _at;
            while (_at < _text.size()) {
                _at = FieldJson::SkipPlainAscii(_text, _at);
                if (_at >= _text.size()) break;
                auto c = static_cast<std::uint8_t>(_text[_at]);
                // The skip may stop at a byte that is still plain; it is passed singly and the
                // skip starts again.
                if (kPlain[c]) {
                    ++_at;
                    continue;
                }
                if (c < 0x80) break;  // quote, backslash or a control character
                size_t length = FieldJson::Utf8SequenceLength(_text, _at);
                // A length of 0 is taken as malformed UTF-8 and leaves the text to the general
                // reader.
                if (length == 0) return false;
                _at += length;
            }
            out.append(_text, run, _at - run);
            if (_at >= _text.size()) return false;
            char c = _text[_at++];
            if (c == '"') return true;
            if (c != '\\' || _at >= _text.size()) return false;  // a raw control character
            switch (_text[_at++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!Hex4(code)) return false;
                    // A low surrogate may only follow a high one, where it is read below.
                    if (code >= 0xDC00 && code <= 0xDFFF) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default: return false;
            }
        }
    }

    std::string_view _text;
    size_t _at = 0;
};

}  // namespace

std::string SerializableData::ToJson() const {
    std::string json;
    AppendJson(json);
    return json;
}

// Appends behind whatever the buffer already holds. Any change to the layout has to be matched by
// the literals in CanonicalReader, or each read falls back to the slower parser.
void SerializableData::AppendJson(std::string& json) const {
    static constexpr std::string_view kHead = "{\"_serializedData\":[";
    size_t size = json.size() + kHead.size() + 2;
    // The 18 are a pair's fixed characters: 7 for ,{"_k": and 6 for ,"_v": and 4 quotes and the
    // closing brace. Escapes add more, so the sum is a starting size and the string may still
    // grow.
    for (const auto& [key, value] : Dict) size += key.size() + value.size() + 18;
    json.reserve(size);
    json += kHead;
    bool first = true;
    for (const auto& [key, value] : Dict) {
        json += first ? "{\"_k\":" : ",{\"_k\":";
        first = false;
        FieldJson::AppendString(json, key);
        json += ",\"_v\":";
        FieldJson::AppendString(json, value);
        json += '}';
    }
    json += "]}";
}

// The map is emptied first, so whatever it held is gone even when there is no document or the read
// fails. `failure` is written only for Failed.
SerializableData::ReadResult SerializableData::ReadJson(std::string_view json, std::string& failure) {
    Dict.clear();
    if (Engine::Invariant::Trim(json).empty()) return ReadResult::NoDocument;
    // One pass to size the index, so it is never regrown: in the store's
    // own form each pair starts with the only unescaped {"_k".
    size_t pairs = 0;
    constexpr std::string_view kPairStart = "{\"_k\"";
    const char* at = json.data();
    const char* const end = at + json.size();
    // memchr jumps from brace to brace. Stepping past each hit ends at worst at `end`, where the
    // length is 0 and the search finds nothing. In other layouts the count may be off, which
    // affects only the reserved size.
    while ((at = static_cast<const char*>(std::memchr(at, '{', static_cast<size_t>(end - at)))) != nullptr) {
        if (std::string_view(at, static_cast<size_t>(end - at)).starts_with(kPairStart)) ++pairs;
        ++at;
    }
    Dict.reserve(pairs);
    if (CanonicalReader(json).Read(Dict)) return ReadResult::Document;
    // The strict reader may have added pairs before it met something it refuses, and the general
    // one starts over from the beginning.
    Dict.clear();
    SaveReader reader(Dict);
    bool read = nlohmann::json::sax_parse(json, &reader);
    if (read && !reader.Failure()) return ReadResult::Document;
    Dict.clear();
    // The fixed text covers a parser that stops without a recorded reason, so a failure never goes
    // unnamed.
    failure = reader.Failure() ? *reader.Failure() : std::string("unreadable document");
    return ReadResult::Failed;
}

}  // namespace Brask
