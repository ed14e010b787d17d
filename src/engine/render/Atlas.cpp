#include "engine/render/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <future>
#include <map>
#include <memory>

namespace engine::render {

// A page is read from disk the first time one of its sprites is looked up or drawn, so that a run
// holds only the pictures it shows (one region's background, not ten).
struct AtlasPage {
    std::string path;
    Texture* texture = nullptr;
    bool tried = false;
    unsigned used = 0; // the scene change in whose time the page was last found or drawn
    std::vector<Sprite*> sprites;
    // A picture being read away from the frame (PrefetchPages); handed to the renderer on the
    // main thread, since only that thread may make textures.
    std::future<SDL_Surface*> reading;
};

namespace {

using Page = AtlasPage;

// Frames a new scene has to find and draw what it shows before the other pages are let go: its
// opening frames build and show it, and then the pages the last scene alone used can go.
constexpr int kSettleFrames = 30;

struct Entry {
    std::unique_ptr<Sprite> sprite;
    Page* page = nullptr;
};

struct AtlasStore {
    std::vector<std::unique_ptr<Page>> pages;
    std::map<std::string, Entry, std::less<>> byFullName;
    // Bare names: the entry, or nullptr when more than one atlas has that name.
    std::map<std::string, const Entry*, std::less<>> byShortName;
    unsigned sceneChanges = 0;
    int settleIn = 0; // frames until the pages not used since the change are let go
};

AtlasStore& Store() {
    static AtlasStore store;
    return store;
}

// Reads a page's picture as tight RGBA rows. Safe away from the main thread: it touches neither
// the renderer nor the store.
SDL_Surface* DecodePage(const std::string& path, const std::string& relative) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        LogError("{}: cannot read the page: {}", relative, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) LogError("{}: cannot convert the page: {}", relative, SDL_GetError());
    return rgba;
}

Texture* UploadPage(SDL_Surface* rgba) {
    if (!rgba) return nullptr;
    SDL_LockSurface(rgba);
    const auto* rows = static_cast<const uint32_t*>(rgba->pixels);
    // Padded rows are copied into a tight buffer; tight ones (the usual case) are handed over as
    // they are, since a page is large and every copy counts while the pages of a scene load.
    std::vector<uint32_t> tight;
    if (rgba->pitch != rgba->w * 4) {
        tight.resize(static_cast<size_t>(rgba->w) * rgba->h);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(tight.data() + static_cast<size_t>(y) * rgba->w,
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        rows = tight.data();
    }
    Texture* texture = Renderer::Get().CreateTexture(rgba->w, rgba->h, rows);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

void Install(Page& page, Texture* texture) {
    page.tried = true;
    page.texture = texture;
    for (Sprite* s : page.sprites)
        s->texture = page.texture;
}

// Waits for a read under way, if any; what it read is installed, or dropped when `keep` is false.
void FinishReading(Page& page, bool keep) {
    if (!page.reading.valid()) return;
    SDL_Surface* rgba = page.reading.get();
    if (keep && Renderer::Get().IsOpen()) {
        Install(page, UploadPage(rgba));
    } else if (rgba) {
        SDL_FreeSurface(rgba);
    }
}

void Read(Page& page) {
    page.used = Store().sceneChanges;
    // Without a window (the checker) only the names are known.
    if (page.reading.valid()) FinishReading(page, true);
    if (!page.tried && Renderer::Get().IsOpen())
        Install(page, UploadPage(DecodePage(Assets::Path(page.path).string(), page.path)));
}

void LetGo(Page& page) {
    FinishReading(page, false);
    if (page.texture) Renderer::Get().DestroyTexture(page.texture);
    page.texture = nullptr;
    page.tried = false;
    for (Sprite* s : page.sprites)
        s->texture = nullptr;
}

const Sprite* Ready(const Entry* entry) {
    if (!entry) return nullptr;
    Read(*entry->page);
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
            sprite->name = atlas;
            sprite->name += '/';
            sprite->name += name;
            sprite->page = pages[page];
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
    // Pages are decoded on worker threads and freed on the main one, and the allocator would keep
    // a freed page's room in the heap where it was decoded, ready for the next one of its size:
    // over a long run that room would be scattered over several heaps.
    KeepLargeBlocksApart();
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

const Texture* TextureOf(const Sprite& sprite) {
    if (sprite.page) Read(*sprite.page);
    return sprite.texture;
}

void BeginScenePages() {
    auto& store = Store();
    ++store.sceneChanges;
    store.settleIn = kSettleFrames;
}

void PrefetchPages(const std::vector<std::string>& prefixes) {
    if (!Renderer::Get().IsOpen()) return;
    auto& store = Store();
    for (auto& [name, entry] : store.byFullName) {
        Page& page = *entry.page;
        if (page.tried || page.reading.valid()) continue;
        bool wanted = std::any_of(prefixes.begin(), prefixes.end(),
                                  [&](const std::string& p) { return !p.empty() && name.starts_with(p); });
        if (!wanted) continue;
        page.used = store.sceneChanges;
        page.reading =
            std::async(std::launch::async, DecodePage, Assets::Path(page.path).string(), page.path);
    }
}

void SettleScenePages() {
    auto& store = Store();
    // One page read ahead reaches the renderer a frame, so that no frame uploads several.
    for (auto& page : store.pages)
        if (page->reading.valid() &&
            page->reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            FinishReading(*page, true);
            break;
        }
    if (store.settleIn <= 0 || --store.settleIn > 0) return;
    bool freed = false;
    for (auto& page : store.pages)
        if (page->used != store.sceneChanges && page->texture) {
            LetGo(*page);
            freed = true;
        }
    if (freed) ReturnFreedMemory();
}

int PagesInMemory() {
    int n = 0;
    for (auto& page : Store().pages)
        n += page->texture != nullptr;
    return n;
}

void UnloadAtlases() {
    auto& store = Store();
    for (auto& page : store.pages) {
        FinishReading(*page, false);
        if (page->texture) Renderer::Get().DestroyTexture(page->texture);
    }
    store.pages.clear();
    store.byFullName.clear();
    store.byShortName.clear();
}

} // namespace engine::render
