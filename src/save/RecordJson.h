/*
 * Converts records to JSON text and back by choosing a branch at compile time from the type of
 * each value. `To` and `From` call themselves for nested values; at a record they hand a `Writer`
 * or `Reader` to its `Fields`, so both directions use the same names. `SavedText` runs the same
 * walk with a `SavedWriter`, which diverts chosen containers and falls back on `To` for the rest.
 * Reading is strict about types but lenient about absence: a member missing from the JSON leaves
 * its field as it was, while a value of the wrong kind ends in `engine::Fail`.
 */
#pragma once
/// Reading and writing records as JSON. Included by the records' source files only (it pulls in
/// the JSON library). A record lists its members once in `Fields(v)`: `v("name", field)` for a
/// public field, `v.Property("name", getter, setter)` for a property; the writer and the reader
/// below walk that one list.

#include "common/DateTime.h"
#include "data/DataError.h"
#include "data/EnumInfo.h"
#include "save/KeyText.h"
#include "save/ObservableDictionary.h"
#include "save/ObservableList.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace save::json {

using ojson = nlohmann::ordered_json;

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<std::map<K, V>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsDict : std::false_type {};
template <class K, class V> struct IsDict<ObservableDictionary<K, V>> : std::true_type {};
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<ObservableList<T>> : std::true_type {};

// Declared ahead because `Writer` and `Reader` call these before their bodies appear, and `From`
// uses `PairsFrom`, which is defined last.
template <class T> ojson To(const T& value);
template <class T> void From(const ojson& j, T& out);
template <class K, class V> std::vector<std::pair<K, V>> PairsFrom(const ojson& j);

struct Writer {
    ojson& out;
    // Assignment by name into an ordered object: members appear in the order `Fields` lists them,
    // and a name listed twice keeps only the later value.
    template <class T> void operator()(const char* name, const T& value) { out[name] = To(value); }
    template <class G, class S> void Property(const char* name, G get, S) { out[name] = To(get()); }
};

// The result points into `object`, so it is valid only while that JSON tree lives unchanged. Null
// means either no such member or a value that is not an object.
inline const ojson* FindMember(const ojson& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    if (it != object.end()) return &*it;
    // Field names match regardless of case when no exact key exists, as the game always read them.
    for (auto i = object.begin(); i != object.end(); ++i) {
        const std::string& k = i.key();
        if (k.size() != std::char_traits<char>::length(name)) continue;
        bool same = true;
        for (size_t c = 0; c < k.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(k[c])) ==
                   std::tolower(static_cast<unsigned char>(name[c]));
        // Without an exact match the first fitting key in file order wins: looking for "level"
        // among "LEVEL" and "Level" gives whichever was written first.
        if (same) return &*i;
    }
    return nullptr;
}

struct Reader {
    const ojson& in;
    template <class T> void operator()(const char* name, T& value) {
        // An absent member is skipped, so the field keeps its initial value. An explicit null is
        // not absent: it goes to `From`, which accepts it for some types and fails for others,
        // such as numbers.
        if (auto* j = FindMember(in, name)) From(*j, value);
    }
    template <class G, class S> void Property(const char* name, G get, S set) {
        auto* j = FindMember(in, name);
        if (!j) return;
        // The value is built apart from the record, so the setter runs once with a finished value
        // and not at all when the conversion fails. `decay_t` allows getters that return a const
        // reference.
        std::decay_t<decltype(get())> v{};
        From(*j, v);
        set(v);
    }
};

template <class T> ojson To(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return ojson(value);
    else if constexpr (std::is_enum_v<T>)
        return ojson(static_cast<std::int32_t>(value));
    else if constexpr (std::is_same_v<T, common::DateTime>)
        return ojson(common::FormatIso(value));
    else if constexpr (IsOptional<T>::value)
        return value ? To(*value) : ojson(nullptr);
    else if constexpr (IsVector<T>::value) {
        ojson a = ojson::array();
        for (auto& e : value)
            a.push_back(To(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        ojson o = ojson::object();
        for (auto& [k, v] : value)
            o[KeyText(k)] = To(v);
        return o;
    } else if constexpr (IsDict<T>::value) {
        // Three views of the same pairs: one pair with key text "a" and value 1 gives Values [1]
        // and Dictionary {"a": 1}, with the typed key in Keys. Reading uses Dictionary alone.
        ojson keys = ojson::array(), values = ojson::array(), dict = ojson::object();
        for (auto& [k, v] : value.Entries()) {
            keys.push_back(To(k));
            values.push_back(To(v));
            dict[KeyText(k)] = To(v);
        }
        return ojson{{"Keys", keys}, {"Values", values}, {"Dictionary", dict}};
    } else if constexpr (IsList<T>::value)
        return ojson{{"List", To(value.Get())}};
    else if constexpr (requires(T& t, Writer& w) { t.Fields(w); }) {
        ojson o = ojson::object();
        Writer w{o};
        // `Fields` also serves the reader and so need not be const; the cast is sound as long as
        // `Fields` itself changes nothing, since `Writer` takes its values by const reference.
        const_cast<T&>(value).Fields(w);
        return o;
    } else if constexpr (IsOptional<T>::value || std::is_pointer_v<T>)
        static_assert(sizeof(T) == 0);
    else {
        // shared_ptr of a record
        if (!value) return ojson(nullptr);
        return To(*value);
    }
}

template <class T> void From(const ojson& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) engine::Fail("expected true or false, found {}", j.dump());
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number()) engine::Fail("expected a number, found {}", j.dump());
        if (j.is_number_float()) {
            // Tested before the cast: a value outside the type has no integer to become.
            double d = j.get<double>();
            // The upper bound is exclusive at max + 1. For a 32-bit int, 2147483647.0 passes and
            // 2147483648.0 fails. For 64 bits the maximum already rounds up to 2^63 as a double,
            // so a `<=` test would let that overflowing value through.
            bool inRange = d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                           d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            // A whole number written with a fraction part is accepted: 3.0 reads as 3, while 3.5
            // fails.
            if (!inRange || d != std::trunc(d)) engine::Fail("{} is not a whole number of this size", d);
            out = static_cast<T>(d);
        } else if (j.is_number_unsigned() &&
                   j.get<std::uint64_t>() >
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            // Such a value would turn negative when read as a signed 64-bit number, so it is
            // refused first; this limits unsigned 64-bit fields to the signed maximum as well.
            engine::Fail("{} is outside the range of its field", j.dump());
        } else {
            auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                engine::Fail("{} is outside the range of its field", v);
            out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) engine::Fail("expected a number, found {}", j.dump());
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null())
            out.clear();
        else if (!j.is_string())
            engine::Fail("expected text, found {}", j.dump());
        else
            out = j.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number()) {
            std::int32_t v = 0;
            From(j, v);
            // Only the 32-bit range is checked here, so a number that matches no member is still
            // stored. Text, by contrast, must name a member.
            out = static_cast<T>(v);
        } else if (j.is_string()) {
            auto e = data::ParseEnum<T>(j.get<std::string>());
            if (!e) engine::Fail("\"{}\" names no member", j.get<std::string>());
            out = *e;
        } else
            engine::Fail("expected an enumeration member, found {}", j.dump());
    } else if constexpr (std::is_same_v<T, common::DateTime>) {
        if (!j.is_string()) engine::Fail("expected a date-time, found {}", j.dump());
        auto t = common::ParseIso(j.get<std::string>());
        if (!t) engine::Fail("\"{}\" is not a date-time", j.get<std::string>());
        out = *t;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null())
            out.reset();
        else {
            typename T::value_type v{};
            From(j, v);
            out = std::move(v);
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_array()) engine::Fail("expected an array, found {}", j.dump());
        for (auto& e : j) {
            // A fresh value for each element, so a member missing from one record takes its
            // default and not the previous element's value.
            typename T::value_type v{};
            From(e, v);
            out.push_back(std::move(v));
        }
    } else if constexpr (IsMap<T>::value) {
        out.clear();
        if (j.is_null()) return;
        if (!j.is_object()) engine::Fail("expected an object, found {}", j.dump());
        for (auto& [k, v] : j.items()) {
            auto key = KeyFromText<typename T::key_type>(k);
            if (!key) engine::Fail("\"{}\" is not a key of this dictionary", k);
            typename T::mapped_type value{};
            From(v, value);
            out[*key] = std::move(value);
        }
    } else if constexpr (IsDict<T>::value) {
        // Containers come back unbound; the owning record rebinds them to itself after reading.
        const ojson& plain = j.is_object() && j.contains("Dictionary") ? j["Dictionary"] : j;
        // Accepts the three-part form and the bare object. The assignment replaces the content
        // pointer, so another dictionary sharing the old content does not see the loaded pairs.
        out = T(PairsFrom<typename T::Key, typename T::Value>(plain), StorageType::Type::None);
    } else if constexpr (IsList<T>::value) {
        // Null and an empty object both read as an empty list, besides the {"List": [...]} form
        // and a bare array.
        std::vector<typename T::Value> values;
        if (j.is_object() && j.contains("List"))
            From(j["List"], values);
        else if (j.is_array())
            From(j, values);
        else if (!j.is_null() && !(j.is_object() && j.empty()))
            engine::Fail("expected a list, found {}", j.dump());
        out = T(values, StorageType::Type::None);
    } else if constexpr (requires(T& t, Reader& r) { t.Fields(r); }) {
        if (!j.is_object()) engine::Fail("expected an object, found {}", j.dump());
        Reader r{j};
        out.Fields(r);
    } else {
        // shared_ptr of a record
        if (j.is_null()) {
            out.reset();
            return;
        }
        // A new record is made instead of filling the old one, so other holders of the earlier
        // pointer keep their data unchanged.
        out = std::make_shared<typename T::element_type>();
        From(j, *out);
    }
}

/// A container in its save-file form: a list as its array, a dictionary as its object alone.
template <class T> ojson Plain(const T& value) {
    if constexpr (IsDict<T>::value) {
        ojson dict = ojson::object();
        // The keys are unique already, so the pairs go straight in without a search each.
        auto& pairs = dict.get_ref<ojson::object_t&>();
        // The ordered object is a vector of pairs underneath, which is why it can reserve and
        // append. Appending skips the duplicate check, so this relies on the dictionary refusing a
        // key text it already holds.
        pairs.reserve(value.Count());
        for (auto& [k, v] : value.Entries())
            pairs.emplace_back(KeyText(k), To(v));
        return dict;
    } else if constexpr (IsList<T>::value)
        return To(value.Get());
    else
        return To(value);
}

/// Writes a record straight in its save-file layout: the members at the `moved` dotted paths
/// are left out of their place and kept, in their plain form, for top-level keys.
struct SavedWriter {
    ojson& out;
    std::string prefix;
    const std::vector<std::string>& moved;
    // Runs parallel to `moved`: slot i receives the container found at path i and stays empty if
    // the walk never meets that path.
    std::vector<std::optional<ojson>>& taken;

    template <class T> void operator()(const char* name, const T& value) {
        std::string path = prefix.empty() ? std::string(name) : prefix + "." + name;
        for (size_t i = 0; i < moved.size(); ++i)
            if (moved[i] == path) {
                taken[i] = Plain(value);
                return;
            }
        if constexpr (requires(T& t, SavedWriter& w) { t.Fields(w); }) {
            // Descends only when a moved path lies below; otherwise `To` writes the whole member.
            // Only types with their own `Fields` are entered, so a record behind a shared pointer
            // is written whole.
            if (HoldsMoved(path)) {
                ojson o = ojson::object();
                SavedWriter inner{o, path, moved, taken};
                const_cast<T&>(value).Fields(inner);
                out[name] = std::move(o);
                return;
            }
        }
        out[name] = To(value);
    }
    template <class G, class S> void Property(const char* name, G get, S) { (*this)(name, get()); }

    bool HoldsMoved(const std::string& path) const {
        for (auto& m : moved)
            if (m.size() > path.size() && m.compare(0, path.size(), path) == 0 && m[path.size()] == '.')
                return true;
        return false;
    }
};

/// The save file's text of a record: its JSON with the containers at `moved` (dotted paths)
/// under top-level "observable_<path>" keys, in that order, indented by two. The same text as
/// moving them in a written and re-read tree, without the second pass.
template <class T> std::string SavedText(const T& record, const std::vector<std::string>& moved) {
    ojson root = ojson::object();
    std::vector<std::optional<ojson>> taken(moved.size());
    SavedWriter writer{root, "", moved, taken};
    const_cast<T&>(record).Fields(writer);
    // Follows the order of `moved`, not that of `Fields`: a container at "a.b" lands under
    // "observable_a.b" after all ordinary members.
    for (size_t i = 0; i < moved.size(); ++i)
        if (auto& value = taken[i]) root["observable_" + moved[i]] = std::move(*value);
    // With its default settings `dump` throws on text that is not valid UTF-8, so one bad string
    // stops the whole record from being written.
    return root.dump(2);
}

/// A plain ordered dictionary read from a saved object, keys in file order.
template <class K, class V> std::vector<std::pair<K, V>> PairsFrom(const ojson& j) {
    std::vector<std::pair<K, V>> out;
    if (j.is_null()) return out;
    if (!j.is_object()) engine::Fail("expected a dictionary, found {}", j.dump());
    for (auto& [k, v] : j.items()) {
        auto key = KeyFromText<K>(k);
        if (!key) engine::Fail("\"{}\" is not a key of this dictionary", k);
        V value{};
        From(v, value);
        // Pairs are appended without a search. If two texts give the same key, the dictionary
        // built from them keeps the first position and the later value.
        out.emplace_back(*key, std::move(value));
    }
    return out;
}

} // namespace save::json
