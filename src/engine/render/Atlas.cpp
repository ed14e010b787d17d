#include "engine/render/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace engine::render {

namespace {

// A page is read from disk the first time one of its sprites is looked up, so that a run holds
// only the pictures it shows (one region's background, not ten).
struct Page {
    std::string path;
    Texture* texture = nullptr;
    bool tried = false;
    std::vector<Sprite*> sprites;
};

struct Entry {
    std::unique_ptr<Sprite> sprite;
    Page* page = nullptr;
};

struct AtlasStore {
    std::vector<std::unique_ptr<Page>> pages;
    std::map<std::string, Entry, std::less<>> byFullName;
    // Bare names: the entry, or nullptr when more than one atlas has that name.
    std::map<std::string, const Entry*, std::less<>> byShortName;
};

AtlasStore& Store() {
    static AtlasStore store;
    return store;
}

Texture* LoadPage(const std::string& relative) {
    std::string path = Assets::Path(relative).string();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        LogError("{}: cannot read the page: {}", relative, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("{}: cannot convert the page: {}", relative, SDL_GetError());
        return nullptr;
    }
    // Rows may be padded; copy them into a tight buffer.
    std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    Texture* texture = Renderer::Get().CreateTexture(rgba->w, rgba->h, pixels.data());
    SDL_FreeSurface(rgba);
    return texture;
}

const Sprite* Ready(const Entry* entry) {
    if (!entry) return nullptr;
    Page& page = *entry->page;
    // Without a window (the checker) only the names are known.
    if (!page.tried && Renderer::Get().IsOpen()) {
        page.tried = true;
        page.texture = LoadPage(page.path);
        for (Sprite* s : page.sprites)
            s->texture = page.texture;
    }
    return entry->sprite.get();
}

} // namespace

const Sprite* FindSprite(std::string_view name) {
    auto& store = Store();
    if (auto it = store.byFullName.find(name); it != store.byFullName.end()) return Ready(&it->second);
    if (auto it = store.byShortName.find(name); it != store.byShortName.end()) return Ready(it->second);
    return nullptr;
}

bool LoadAtlas(std::string_view indexPath) {
    auto text = Assets::ReadText(indexPath);
    if (!text) {
        LogError("{}: missing atlas index", indexPath);
        return false;
    }
    std::string atlas(indexPath);
    if (auto slash = atlas.find_last_of('/'); slash != std::string::npos) atlas = atlas.substr(slash + 1);
    if (atlas.ends_with(".json")) atlas.resize(atlas.size() - 5);
    std::string folder(indexPath.substr(0, indexPath.size() - std::min(indexPath.size(), atlas.size() + 5)));

    auto& store = Store();
    try {
        auto index = nlohmann::json::parse(*text);
        std::vector<Page*> pages;
        for (auto& page : index.at("pages")) {
            std::string path = folder + page.get<std::string>();
            if (!Assets::Exists(path)) {
                LogError("{}: missing page {}", indexPath, path);
                return false;
            }
            // Atlases baked onto one sheet name the same pages: those are read once.
            auto same = std::find_if(store.pages.begin(), store.pages.end(),
                                     [&](const std::unique_ptr<Page>& p) { return p->path == path; });
            if (same == store.pages.end()) {
                store.pages.push_back(std::make_unique<Page>());
                store.pages.back()->path = std::move(path);
                same = store.pages.end() - 1;
            }
            pages.push_back(same->get());
        }
        for (auto& [name, s] : index.at("sprites").items()) {
            int page = s.value("page", 0);
            if (page < 0 || page >= static_cast<int>(pages.size())) {
                LogError("{}: sprite {} names page {} of {}", indexPath, name, page, pages.size());
                continue;
            }
            auto sprite = std::make_unique<Sprite>();
            sprite->name = atlas + "/" + name;
            pages[page]->sprites.push_back(sprite.get());
            sprite->texture = pages[page]->texture; // set already when another atlas read the page
            sprite->pixels = {s.at("x").get<float>(), s.at("y").get<float>(), s.at("w").get<float>(),
                              s.at("h").get<float>()};
            sprite->size = {sprite->pixels.w, sprite->pixels.h};
            if (s.contains("pivot"))
                sprite->pivot = {s["pivot"].at(0).get<float>(), s["pivot"].at(1).get<float>()};
            if (s.contains("border"))
                for (int i = 0; i < 4; ++i)
                    sprite->border[i] = s["border"].at(i).get<float>();
            if (s.contains("pixelsPerUnit")) sprite->pixelsPerUnit = s["pixelsPerUnit"].get<float>();
            std::string fullName = sprite->name;
            Entry& entry = store.byFullName[fullName];
            entry = {std::move(sprite), pages[page]};
            auto [it, fresh] = store.byShortName.try_emplace(name, &entry);
            if (!fresh) it->second = nullptr;
        }
    } catch (const std::exception& e) {
        LogError("{}: bad atlas index: {}", indexPath, e.what());
        return false;
    }
    return true;
}

void LoadAtlases() {
    UnloadAtlases();
    for (const std::string& index : Assets::List("Images", ".json"))
        LoadAtlas(index);
}

std::vector<std::string> SpriteNames() {
    std::vector<std::string> names;
    for (auto& [name, sprite] : Store().byFullName)
        names.push_back(name);
    return names;
}

void UnloadAtlases() {
    auto& store = Store();
    for (auto& page : store.pages)
        if (page->texture) Renderer::Get().DestroyTexture(page->texture);
    store.pages.clear();
    store.byFullName.clear();
    store.byShortName.clear();
}

} // namespace engine::render
