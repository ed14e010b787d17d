#pragma once
/// ObservableDictionary: an ordered key/value collection inside a player record. Every add, set
/// or remove saves the owning record (unless the caller asks to skip), so the record on disk
/// follows each change. Keys are equal when their text forms are equal.

#include "data/DataError.h"
#include "save/KeyText.h"
#include "save/StorageType.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace save {

template <class K, class V> class ObservableDictionary {
public:
    using Key = K;
    using Value = V;
    using Pairs = std::vector<std::pair<K, V>>;

    ObservableDictionary() : dict(std::make_shared<Pairs>()) {}
    explicit ObservableDictionary(StorageType::Type type)
        : dict(std::make_shared<Pairs>()), storageType(type) {}
    /// Shares the other's content.
    ObservableDictionary(const ObservableDictionary& other, StorageType::Type type)
        : dict(other.dict), storageType(type) {}
    /// Fills from a plain dictionary without saving, then binds the owner.
    template <class Map>
    ObservableDictionary(const Map& source, StorageType::Type type) : dict(std::make_shared<Pairs>()) {
        for (auto& [k, v] : source) {
            if (Find(KeyText(k)) != dict->end())
                Set(k, v, false);
            else
                Add(k, v, true);
        }
        storageType = type;
    }

    std::vector<K> Keys() const {
        std::vector<K> out;
        for (auto& p : *dict)
            out.push_back(p.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        for (auto& p : *dict)
            out.push_back(p.second);
        return out;
    }
    /// The pairs in order (the save format writes them as an object in this order).
    const Pairs& Entries() const { return *dict; }
    std::map<K, V> Dictionary() const { return std::map<K, V>(dict->begin(), dict->end()); }
    bool ContainsKey(const K& key) const { return Find(KeyText(key)) != dict->end(); }
    size_t Count() const { return dict->size(); }

    /// The value of a present key; an absent key is an error.
    const V& operator[](const K& key) const {
        auto it = Find(KeyText(key));
        if (it == dict->end()) engine::Fail("the key {} is not in the dictionary", KeyText(key));
        return it->second;
    }
    /// A value to change in place; the caller saves the owner afterwards.
    V& At(const K& key) {
        auto it = Find(KeyText(key));
        if (it == dict->end()) engine::Fail("the key {} is not in the dictionary", KeyText(key));
        return it->second;
    }

    void Add(const K& key, V value, bool isSkipSave = false) {
        if (Find(KeyText(key)) != dict->end()) throw engine::Error("이미 존재하는 key입니다.");
        this->isSkipSave = isSkipSave;
        dict->emplace_back(key, std::move(value));
        OnChanged();
    }
    void Set(const K& key, V value, bool isSkipSave = false) {
        auto it = Find(KeyText(key));
        if (it == dict->end()) engine::Fail("the key {} is not in the dictionary", KeyText(key));
        this->isSkipSave = isSkipSave;
        *it = {key, std::move(value)};
        OnChanged();
    }
    void Remove(const K& key, bool isSkipSave = false) {
        this->isSkipSave = isSkipSave;
        auto it = Find(KeyText(key));
        if (it != dict->end()) dict->erase(it);
        OnChanged();
    }
    /// Empties the content; a clear never saves.
    void Clear() {
        isSkipSave = true;
        dict->clear();
        OnChanged();
    }

    StorageType::Type Owner() const { return storageType; }

private:
    typename Pairs::iterator Find(const std::string& text) const {
        for (auto it = dict->begin(); it != dict->end(); ++it)
            if (KeyText(it->first) == text) return it;
        return dict->end();
    }
    void OnChanged() {
        if (isSkipSave) {
            isSkipSave = false;
            return;
        }
        StorageType::SaveOwner(storageType, false);
    }

    std::shared_ptr<Pairs> dict;
    StorageType::Type storageType = StorageType::Type::None;
    bool isSkipSave = false;
};

} // namespace save
