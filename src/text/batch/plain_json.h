#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// JSON of the plain kind that batch lines are written in, read without the allocations of a
// general document: numbers of at most 15 significant digits scaled by a power of ten from
// 1e-22 to 1e22 (or zero), strings of printable ASCII without escapes, no true, false or null,
// no key twice in one object, and at most kMaxPlainJsonValues values inside the outermost one.
// A text it reads holds exactly what nlohmann's parser makes of it: the same doubles to the bit
// and each object's members in the order of nlohmann's std::map. It reads no other text, so that
// its caller hands that one to nlohmann, whose messages and rules then apply.

// Nearly twice the 67 values of the largest unit a line describes, with every optional key.
inline constexpr std::size_t kMaxPlainJsonValues = 128;

class PlainJsonMember;

// Its accessors are named as nlohmann::json's, so that one reader takes either.
class PlainJsonValue {
public:
    enum class Kind { Number, String, Array, Object };

    bool is_number() const { return kind_ == Kind::Number; }
    bool is_string() const { return kind_ == Kind::String; }
    bool is_array() const { return kind_ == Kind::Array; }
    bool is_object() const { return kind_ == Kind::Object; }

    double number() const { return number_; }
    std::string_view text() const { return text_; }

    // An array's elements or an object's members.
    std::size_t size() const { return count_; }
    const PlainJsonValue& operator[](std::size_t index) const;
    std::span<const PlainJsonMember> items() const;
    // The object's member of that name, or nullptr.
    const PlainJsonValue* Find(std::string_view key) const;

    // For a document built from values rather than read from a text.
    void SetNumber(double number);
    // False, and the value unchanged, for a text that a plain string cannot hold.
    bool SetText(std::string_view text);

private:
    friend class PlainJsonDocument;
    friend class PlainJsonParser;

    Kind kind_ = Kind::Number;
    double number_ = 0.0;
    std::string_view text_;
    const PlainJsonMember* children_ = nullptr;
    std::size_t count_ = 0;
};

// An object's member, or an array's element with no key.
class PlainJsonMember {
public:
    std::string_view key() const { return key_; }
    const PlainJsonValue& value() const { return value_; }

    PlainJsonValue& value() { return value_; }
    // False, and the key unchanged, for a text that a plain key cannot hold.
    bool SetKey(std::string_view key);

private:
    friend class PlainJsonParser;

    std::string_view key_;
    PlainJsonValue value_;
};

class PlainJsonDocument {
public:
    PlainJsonDocument();

    // The text's value, viewing into `text` and into this document until the next Read, or
    // nullptr when the text is not plain JSON as above.
    const PlainJsonValue* Read(std::string_view text);

    // Or built value by value under the same rules, from values that are not a text: Build
    // empties the document and gives its root, and a container's members are added between
    // Open, which answers where they start, and Close. Its strings view into the caller's texts.
    PlainJsonValue& Build();
    std::size_t Open() const { return open_.size(); }
    // The next member of the container opened last, or nullptr once the document holds
    // kMaxPlainJsonValues values.
    PlainJsonMember* Add();
    // Makes `container` of the members added since `first`; false for an object with a key twice.
    bool Close(PlainJsonValue& container, PlainJsonValue::Kind kind, std::size_t first);

private:
    std::vector<PlainJsonMember> children_;  // each container's together, once it is closed
    std::vector<PlainJsonMember> open_;      // those of the containers still open
    PlainJsonValue root_;
};

inline const PlainJsonValue& PlainJsonValue::operator[](std::size_t index) const {
    return children_[index].value();
}

inline void PlainJsonValue::SetNumber(double number) {
    kind_ = Kind::Number;
    number_ = number;
}

inline std::span<const PlainJsonMember> PlainJsonValue::items() const {
    return {children_, count_};
}

inline const PlainJsonValue* PlainJsonValue::Find(std::string_view key) const {
    for (const PlainJsonMember& member : items()) {
        if (member.key() == key) return &member.value();
    }
    return nullptr;
}
