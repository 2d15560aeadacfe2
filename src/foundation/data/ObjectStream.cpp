/*
 * Turns one value into Base64 text and back through a fixed binary layout. Binarise sets the
 * header and end mark around what Writer builds for the value's type. Debinarise decodes the text,
 * and Reader matches the same constant runs in order, reading the variable parts between them.
 * Both sides take the runs from the one Layout that GetLayout builds on first use, so a change
 * there makes values already stored unreadable.
 */
#include "foundation/data/ObjectStream.h"

#include <bit>
#include <cstring>
#include <vector>

#include "engine/core/Errors.h"
#include "foundation/data/Base64.h"

namespace StringExtensions {

namespace {

using Kestrune::Core::Decimal;
using Kestrune::PrefsFields::StoredEnum;
using Kestrune::PrefsFields::StoredObject;

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are.");

// The one-byte base type matters as much as the numbers, since Bytes writes as many bytes as the
// type has.
enum class Record : std::uint8_t { Header = 0, SystemClass = 4, Class = 5, Text = 6, End = 11, Library = 12 };
enum class Primitive : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::uint8_t PRIMITIVE_MEMBER = 0;

// The argument's type sets the width: an int 1 becomes 01 00 00 00, a Record a single byte.
template <class T>
std::string Bytes(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// The length in groups of 7 bits, lowest first, then the text.
std::string Prefixed(std::string_view text) {
    std::string bytes;
    std::size_t length = text.size();
    // A length of 300 becomes AC 02: the low 7 bits, 2C, with the high bit set to say that more
    // follows, then 300 >> 7 = 2. An empty text is a single 00.
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

std::string Members(const std::vector<std::string_view>& names, Primitive type) {
    std::string bytes = Bytes(static_cast<std::int32_t>(names.size()));
    for (std::string_view name : names) bytes += Prefixed(name);
    // All member kinds come first, then all types: four Int32 members end in 00 00 00 00 08 08 08
    // 08.
    return bytes.append(names.size(), PRIMITIVE_MEMBER).append(names.size(), static_cast<char>(type));
}

std::string SystemClass(std::string_view name, const std::vector<std::string_view>& members, Primitive type) {
    return Bytes(Record::SystemClass) + Bytes(ROOT_ID) + Prefixed(name) + Members(members, type);
}

/// The runs of bytes that never vary. Writing and reading share them, so the two cannot drift apart.
struct Layout {
    std::string header = Bytes(Record::Header) + Bytes(ROOT_ID) + Bytes(-1) + Bytes(1) + Bytes(0);
    std::string text = Bytes(Record::Text) + Bytes(ROOT_ID);
    std::string boolean = SystemClass("System.Boolean", {"m_value"}, Primitive::Boolean);
    std::string int32 = SystemClass("System.Int32", {"m_value"}, Primitive::Int32);
    std::string single = SystemClass("System.Single", {"m_value"}, Primitive::Single);
    std::string real = SystemClass("System.Double", {"m_value"}, Primitive::Double);
    std::string decimal = SystemClass("System.Decimal", {"flags", "hi", "lo", "mid"}, Primitive::Int32);
    // The same id closes enumMembers, which ties the enum's class to this library.
    std::string library = Bytes(Record::Library) + Bytes(LIBRARY_ID);
    std::string enumClass = Bytes(Record::Class) + Bytes(ROOT_ID);
    std::string enumMembers = Members({"value__"}, Primitive::Int32) + Bytes(LIBRARY_ID);
    std::string end = Bytes(Record::End);
};

const Layout& GetLayout() {
    static const Layout LAYOUT;
    return LAYOUT;
}

// The visit picks an overload by the value's type. A new alternative of StoredObject needs one
// here and a branch in Reader::Object; without its own, an arithmetic type could silently convert
// to another.
struct Writer {
    std::string operator()(const std::string& value) const { return layout.text + Prefixed(value); }
    std::string operator()(bool value) const { return layout.boolean + Bytes(value); }
    std::string operator()(int value) const { return layout.int32 + Bytes(value); }
    std::string operator()(float value) const { return layout.single + Bytes(value); }
    std::string operator()(double value) const { return layout.real + Bytes(value); }
    std::string operator()(Decimal value) const { return layout.decimal + Bytes(value.ToBits()); }
    std::string operator()(const StoredEnum& member) const {
        return layout.library + Prefixed(member.library) + layout.enumClass + Prefixed(member.typeName) +
               layout.enumMembers + Bytes(member.value);
    }

    const Layout& layout = GetLayout();
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

    StoredObject Stream() {
        Expect(m_Layout.header);
        StoredObject object = Object();
        // Compares the whole rest, so extra bytes after the end mark are refused too.
        if (m_Rest != m_Layout.end) Fail();
        return object;
    }

private:
    [[noreturn]] static void Fail() { throw Engine::FormatError("The stored object is damaged or of an unknown kind"); }

    StoredObject Object() {
        if (Skip(m_Layout.text)) return Text();
        // Read as a byte, because a bool may not hold values other than 0 and 1.
        if (Skip(m_Layout.boolean)) return Read<std::uint8_t>() != 0;
        if (Skip(m_Layout.int32)) return Read<int>();
        if (Skip(m_Layout.single)) return Read<float>();
        if (Skip(m_Layout.real)) return Read<double>();
        if (Skip(m_Layout.decimal)) return Decimal::FromBits(Read<Decimal::Bits>());

        // No other kind matched and nothing has been consumed, so this must be an enum; from here
        // a mismatch raises.
        StoredEnum member;
        Expect(m_Layout.library);
        member.library = Text();
        Expect(m_Layout.enumClass);
        member.typeName = Text();
        Expect(m_Layout.enumMembers);
        member.value = Read<int>();
        return member;
    }

    bool Skip(std::string_view bytes) {
        if (!m_Rest.starts_with(bytes)) return false;
        m_Rest.remove_prefix(bytes.size());
        return true;
    }

    void Expect(std::string_view bytes) {
        if (!Skip(bytes)) Fail();
    }

    std::string_view Take(std::uint64_t count) {
        // Checked before cutting, since substr would quietly give a shorter view and Read would
        // then copy past its end.
        if (count > m_Rest.size()) Fail();
        const std::string_view bytes = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string Text() {
        std::uint64_t length = 0;
        // Undoes Prefixed: AC 02 gives 0x2C | 2 << 7 = 300. Five groups can hold 35 bits, hence
        // the 64-bit length; a fifth group that still announces another one fails.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto group = Read<std::uint8_t>();
            length |= std::uint64_t{group & 0x7Fu} << shift;
            if (group < 0x80) return std::string(Take(length));
        }
        Fail();
    }

    const Layout& m_Layout = GetLayout();
    std::string_view m_Rest;
};

}  // namespace

std::string Binarise(const StoredObject& value) {
    return Kestrune::Base64::Encode(GetLayout().header + std::visit(Writer(), value) + GetLayout().end);
}

StoredObject Debinarise(std::string_view text) {
    // Reader only views the decoded bytes, which live until this expression ends, so it must not
    // be kept beyond it. The result owns its texts.
    return Reader(Kestrune::Base64::Decode(text)).Stream();
}

}  // namespace StringExtensions
