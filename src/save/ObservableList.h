#pragma once
/// ObservableList: an ordered list inside a player record; each change saves the owning record
/// (unless the caller asks to skip). Values keep their order and their repeats.

#include "data/DataError.h"
#include "save/StorageType.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace save {

template <class T> class ObservableList {
public:
    using Value = T;
    ObservableList() : data(std::make_shared<std::vector<T>>()) {}
    explicit ObservableList(StorageType::Type type)
        : data(std::make_shared<std::vector<T>>()), storageType(type) {}
    /// Shares the other's list.
    ObservableList(const ObservableList& other, StorageType::Type type)
        : data(other.data), storageType(type) {}
    /// Copies a plain list, repeats included, without saving.
    ObservableList(const std::vector<T>& source, StorageType::Type type)
        : data(std::make_shared<std::vector<T>>(source)), storageType(type) {}

    std::vector<T> List() const { return *data; }
    const std::vector<T>& Get() const { return *data; }
    size_t Count() const { return data->size(); }
    const T& operator[](size_t index) const {
        if (index >= data->size()) engine::Fail("index {} is outside the list of {}", index, data->size());
        return (*data)[index];
    }

    void Add(const T& value, bool isSkipSave = false) {
        this->isSkipSave = isSkipSave;
        data->push_back(value);
        OnChanged();
    }
    void Set(size_t index, const T& value, bool isSkipSave = false) {
        if (index >= data->size()) engine::Fail("index {} is outside the list of {}", index, data->size());
        this->isSkipSave = isSkipSave;
        (*data)[index] = value;
        OnChanged();
    }
    void RemoveAt(size_t index, bool isSkipSave = false) {
        if (index >= data->size()) engine::Fail("index {} is outside the list of {}", index, data->size());
        this->isSkipSave = isSkipSave;
        data->erase(data->begin() + static_cast<long>(index));
        OnChanged();
    }
    /// Removes the first occurrence; a value not in the list changes and saves nothing.
    void Remove(const T& value, bool isSkipSave = false) {
        auto it = std::find(data->begin(), data->end(), value);
        if (it == data->end()) return;
        this->isSkipSave = isSkipSave;
        data->erase(it);
        OnChanged();
    }
    /// Empties the list and saves the owner (the supply tray is emptied when its items are taken).
    void Clear(bool isSkipSave = false) {
        this->isSkipSave = isSkipSave;
        data->clear();
        OnChanged();
    }

private:
    void OnChanged() {
        if (isSkipSave) {
            isSkipSave = false;
            return;
        }
        StorageType::SaveOwner(storageType, true);
    }

    std::shared_ptr<std::vector<T>> data;
    StorageType::Type storageType = StorageType::Type::None;
    bool isSkipSave = false;
};

} // namespace save
