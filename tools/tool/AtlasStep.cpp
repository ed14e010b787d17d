// Drawings to atlases: every Images/<atlas>/**/*.svg is rendered (one pixel per drawing unit
// times --scale) and packed into the pages Images/<atlas>_N.png, described by Images/<atlas>.json.
//
// On the drawing's root, data-pivot="x y" is a fraction of the sprite (0 0 the bottom left) and
// data-border="l b r t" the nine-slice margins in drawing units. A figure's named groups
// (<g id="head">) also become sprites, "<file stem>/<group id>", cropped to their ink; a group's
// data-pivot is its joint as a point of the drawing (drawing units, y down, as the artist reads
// it off the canvas), and "at" places that joint from the figure's pivot in pixels (y up), so
// that the parts can be put back together.
#include "tool/BakeStep.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <librsvg/rsvg.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wsign-compare"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#pragma clang diagnostic pop

namespace fs = std::filesystem;

namespace tool {
namespace {

constexpr int kPageSize = 2048; // at scale 1; pages grow with the scale
// An atlas folder may hold this file, lines of "pageSize N" (pages of N pixels a side at scale 1)
// and "sheet NAME" (its sprites packed with those of every folder naming that sheet, onto the
// pages NAME_N.png, so that sprites drawn among each other share pages), and # comments.
constexpr const char* kSettingsFile = "atlas.txt";
constexpr int kPadding = 2; // keeps neighbours out of filtered edges

struct Sprite {
    std::string name;
    fs::path file;
    std::shared_ptr<cairo_surface_t> pixels;
    double pivot[2] = {0.5, 0.5}; // of the sprite's box, x from the left, y from the bottom
    double border[4] = {0, 0, 0, 0};
    std::optional<std::array<double, 2>> at; // a part's pivot, from the figure's pivot, y up
    int page = 0, x = 0, y = 0;
    int W() const { return cairo_image_surface_get_width(pixels.get()); }
    int H() const { return cairo_image_surface_get_height(pixels.get()); }
};

bool ReadNumbers(const char* text, double* out, int count) {
    std::istringstream in(text);
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    return true;
}

std::shared_ptr<cairo_surface_t> NewSurface(int w, int h) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)),
            cairo_surface_destroy};
}

struct Drawing {
    RsvgHandle* handle = nullptr;
    double width = 0, height = 0; // drawing units
    ~Drawing() {
        if (handle) g_object_unref(handle);
    }
};

bool Open(const fs::path& file, Drawing& drawing) {
    GError* error = nullptr;
    drawing.handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!drawing.handle) {
        std::fprintf(stderr, "bake: %s: %s\n", file.c_str(), error ? error->message : "not a drawing");
        if (error) g_error_free(error);
        return false;
    }
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.handle, &drawing.width, &drawing.height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(drawing.handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) {
            std::fprintf(stderr, "bake: %s: the drawing has no size (width/height or viewBox)\n",
                         file.c_str());
            return false;
        }
        drawing.width = viewBox.width;
        drawing.height = viewBox.height;
    }
    return true;
}

// Renders the drawing, or one of its groups cropped to its ink, at `scale`.
bool Render(const fs::path& file, Drawing& drawing, const char* group, double scale, Sprite& sprite,
            RsvgRectangle* ink) {
    RsvgRectangle viewport{0, 0, drawing.width * scale, drawing.height * scale};
    GError* error = nullptr;
    double ox = 0, oy = 0;
    int w = static_cast<int>(std::ceil(viewport.width)), h = static_cast<int>(std::ceil(viewport.height));
    if (group) {
        RsvgRectangle logical{};
        if (!rsvg_handle_get_geometry_for_layer(drawing.handle, group, &viewport, ink, &logical, &error)) {
            std::fprintf(stderr, "bake: %s: group %s: %s\n", file.c_str(), group,
                         error ? error->message : "");
            if (error) g_error_free(error);
            return false;
        }
        ox = std::floor(ink->x);
        oy = std::floor(ink->y);
        w = static_cast<int>(std::ceil(ink->x + ink->width) - ox);
        h = static_cast<int>(std::ceil(ink->y + ink->height) - oy);
        ink->x = ox;
        ink->y = oy;
        ink->width = w;
        ink->height = h;
    }
    sprite.pixels = NewSurface(w, h);
    cairo_t* cr = cairo_create(sprite.pixels.get());
    cairo_translate(cr, -ox, -oy);
    bool ok = group ? rsvg_handle_render_layer(drawing.handle, cr, group, &viewport, &error)
                    : rsvg_handle_render_document(drawing.handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!ok) {
        std::fprintf(stderr, "bake: %s: %s\n", file.c_str(), error ? error->message : "cannot render");
        if (error) g_error_free(error);
    }
    return ok;
}

// The drawing itself and each named group of it.
bool BakeDrawing(const fs::path& file, const std::string& stem, double scale, std::vector<Sprite>& out) {
    pugi::xml_document xml;
    auto parsed = xml.load_file(file.c_str());
    if (!parsed) {
        std::fprintf(stderr, "bake: %s: offset %td: %s\n", file.c_str(), parsed.offset, parsed.description());
        return false;
    }
    Drawing drawing;
    if (!Open(file, drawing)) return false;
    auto root = xml.document_element();

    Sprite whole;
    whole.name = stem;
    whole.file = file;
    if (!Render(file, drawing, nullptr, scale, whole, nullptr)) return false;
    if (auto a = root.attribute("data-pivot"); a && !ReadNumbers(a.value(), whole.pivot, 2)) {
        std::fprintf(stderr, "bake: %s: data-pivot needs two numbers, not \"%s\"\n", file.c_str(), a.value());
        return false;
    }
    if (auto a = root.attribute("data-border")) {
        if (!ReadNumbers(a.value(), whole.border, 4)) {
            std::fprintf(stderr, "bake: %s: data-border needs four numbers (l b r t), not \"%s\"\n",
                         file.c_str(), a.value());
            return false;
        }
        for (double& b : whole.border)
            b *= scale;
    }
    // The figure's pivot in drawing pixels, y down, for placing its parts.
    double figureX = whole.pivot[0] * whole.W(), figureY = (1 - whole.pivot[1]) * whole.H();
    out.push_back(whole);

    for (auto node : root.select_nodes("//*[local-name()='g'][@id]")) {
        auto g = node.node();
        std::string id = g.attribute("id").value();
        Sprite part;
        part.name = stem;
        part.name.append("/").append(id);
        part.file = file;
        RsvgRectangle ink{};
        if (!Render(file, drawing, ("#" + id).c_str(), scale, part, &ink)) return false;
        // A part's pivot is a point of the drawing (its joint), in drawing units; without one the
        // part turns about its centre.
        double px = ink.x + ink.width / 2, py = ink.y + ink.height / 2;
        if (auto a = g.attribute("data-pivot")) {
            double p[2];
            if (!ReadNumbers(a.value(), p, 2)) {
                std::fprintf(stderr, "bake: %s: group %s: data-pivot needs two numbers\n", file.c_str(),
                             id.c_str());
                return false;
            }
            px = p[0] * scale;
            py = p[1] * scale;
        }
        part.pivot[0] = ink.width > 0 ? (px - ink.x) / ink.width : 0.5;
        part.pivot[1] = ink.height > 0 ? 1 - (py - ink.y) / ink.height : 0.5;
        part.at = std::array<double, 2>{px - figureX, figureY - py};
        out.push_back(part);
    }
    return true;
}

struct AtlasSettings {
    int pageSize = 0;  // 0: whatever the rest of its sheet asks, else kPageSize
    std::string sheet; // empty: pages of its own
};

// What an atlas folder asks for; false after an error.
bool ReadSettings(const fs::path& folder, AtlasSettings& settings) {
    std::ifstream in(folder / kSettingsFile);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        bool ok = false;
        if (key == "pageSize")
            ok = (words >> settings.pageSize) && settings.pageSize >= 256 && settings.pageSize <= 8192 &&
                 settings.pageSize % 64 == 0;
        else if (key == "sheet")
            ok = static_cast<bool>(words >> settings.sheet);
        if (!ok) {
            std::fprintf(
                stderr,
                "bake: %s:%d: expected \"pageSize N\" (256 to 8192, in steps of 64) or \"sheet NAME\"\n",
                (folder / kSettingsFile).c_str(), number);
            return false;
        }
    }
    return true;
}

bool Pack(std::vector<Sprite>& sprites, int pageSize, int& pages) {
    std::vector<size_t> waiting(sprites.size());
    for (size_t i = 0; i < waiting.size(); ++i)
        waiting[i] = i;
    pages = 0;
    while (!waiting.empty()) {
        std::vector<stbrp_node> nodes(pageSize);
        stbrp_context context;
        stbrp_init_target(&context, pageSize, pageSize, nodes.data(), pageSize);
        std::vector<stbrp_rect> rects(waiting.size());
        for (size_t i = 0; i < waiting.size(); ++i) {
            auto& s = sprites[waiting[i]];
            if (s.W() + kPadding > pageSize || s.H() + kPadding > pageSize) {
                std::fprintf(stderr, "bake: %s: %s is %dx%d, larger than an atlas page (%d)\n",
                             s.file.c_str(), s.name.c_str(), s.W(), s.H(), pageSize);
                return false;
            }
            rects[i] = {static_cast<int>(i), s.W() + kPadding, s.H() + kPadding, 0, 0, 0};
        }
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
        std::vector<size_t> left;
        for (auto& r : rects) {
            auto& s = sprites[waiting[r.id]];
            if (!r.was_packed) {
                left.push_back(waiting[r.id]);
                continue;
            }
            s.page = pages;
            s.x = r.x;
            s.y = r.y;
        }
        ++pages;
        waiting = std::move(left);
    }
    return true;
}

// Bakes the atlases of `folders` onto shared pages named after `sheet` (a lone atlas' own name).
bool BakeSheet(const BakeContext& context, const std::string& sheet, const std::vector<fs::path>& folders,
               int pageSize) {
    fs::path images = context.out / "Images";
    std::vector<fs::path> inputs, descriptions;
    std::vector<std::vector<fs::path>> files(folders.size());
    for (size_t f = 0; f < folders.size(); ++f) {
        inputs.push_back(folders[f]); // a folder changes when a drawing is added or removed
        if (fs::exists(folders[f] / kSettingsFile)) inputs.push_back(folders[f] / kSettingsFile);
        for (auto& e : fs::recursive_directory_iterator(folders[f])) {
            if (e.is_directory()) inputs.push_back(e.path());
            if (e.is_regular_file() && e.path().extension() == ".svg") files[f].push_back(e.path());
        }
        std::sort(files[f].begin(), files[f].end());
        inputs.insert(inputs.end(), files[f].begin(), files[f].end());
        descriptions.push_back(images / (folders[f].filename().string() + ".json"));
    }
    for (auto& description : descriptions)
        context.Keep(description);

    if (!context.force && UpToDate(descriptions, inputs)) {
        bool same = true;
        for (auto& description : descriptions) {
            std::ifstream in(description);
            auto old = nlohmann::json::parse(in, nullptr, false);
            same = same && !old.is_discarded() && old.value("scale", 0.0) == context.scale;
        }
        if (same) {
            // The pages stay as they are: keep the ones the description names.
            std::ifstream in(descriptions.front());
            auto old = nlohmann::json::parse(in, nullptr, false);
            for (auto& page : old.value("pages", nlohmann::json::array()))
                context.Keep(images / page.get<std::string>());
            return true;
        }
    }

    std::vector<Sprite> sprites;
    std::vector<size_t> firstOf; // each folder's first sprite
    for (size_t f = 0; f < folders.size(); ++f) {
        firstOf.push_back(sprites.size());
        for (auto& file : files[f])
            if (!BakeDrawing(file, file.stem().string(), context.scale, sprites)) return false;
        for (size_t i = firstOf[f] + 1; i < sprites.size(); ++i)
            for (size_t j = firstOf[f]; j < i; ++j)
                if (sprites[i].name == sprites[j].name) {
                    std::fprintf(stderr, "bake: %s: sprite %s is also in %s\n", sprites[i].file.c_str(),
                                 sprites[i].name.c_str(), sprites[j].file.c_str());
                    return false;
                }
    }
    firstOf.push_back(sprites.size());
    pageSize = static_cast<int>(static_cast<float>(pageSize) * std::max(1.0f, context.scale));
    int pages = 0;
    if (!Pack(sprites, pageSize, pages)) return false;

    std::error_code ec;
    fs::create_directories(images, ec);
    nlohmann::json pageNames = nlohmann::json::array();
    for (int p = 0; p < pages; ++p) {
        // A page is as tall as what it holds, rounded up to a multiple of 64.
        int height = 0;
        for (auto& s : sprites)
            if (s.page == p) height = std::max(height, s.y + s.H() + kPadding);
        height = std::min(pageSize, (height + 63) / 64 * 64);
        auto page = NewSurface(pageSize, height);
        cairo_t* cr = cairo_create(page.get());
        for (auto& s : sprites) {
            if (s.page != p) continue;
            cairo_set_source_surface(cr, s.pixels.get(), s.x, s.y);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        std::string name = sheet + "_" + std::to_string(p) + ".png";
        if (cairo_surface_write_to_png(page.get(), (images / name).c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "bake: cannot write %s\n", (images / name).c_str());
            return false;
        }
        pageNames.push_back(name);
        context.Keep(images / name);
    }
    for (size_t f = 0; f < folders.size(); ++f) {
        nlohmann::ordered_json json;
        json["scale"] = context.scale;
        json["pages"] = pageNames;
        json["sprites"] = nlohmann::ordered_json::object();
        for (size_t i = firstOf[f]; i < firstOf[f + 1]; ++i) {
            const Sprite& s = sprites[i];
            nlohmann::ordered_json entry{{"page", s.page},
                                         {"x", s.x},
                                         {"y", s.y},
                                         {"w", s.W()},
                                         {"h", s.H()},
                                         {"pivot", {s.pivot[0], s.pivot[1]}},
                                         {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}}};
            if (s.at) entry["at"] = {(*s.at)[0], (*s.at)[1]};
            json["sprites"][s.name] = entry;
        }
        std::ofstream(descriptions[f]) << json.dump(1) << '\n';
        std::printf("bake: atlas %s: %zu sprites on %d page(s)\n", folders[f].filename().c_str(),
                    firstOf[f + 1] - firstOf[f], pages);
    }
    return true;
}

bool IsAtlasSource(const fs::path& relative) {
    auto it = relative.begin();
    return it != relative.end() && *it == "Images" && std::distance(relative.begin(), relative.end()) >= 3 &&
           (relative.extension() == ".svg" || relative.filename() == kSettingsFile);
}

} // namespace

BakeStep AtlasStep() {
    BakeStep step;
    step.name = "atlases";
    step.claims = IsAtlasSource;
    step.run = [](const BakeContext& context) {
        fs::path images = context.source / "Images";
        if (!fs::is_directory(images)) return true;
        std::vector<fs::path> folders;
        for (auto& e : fs::directory_iterator(images))
            if (e.is_directory()) folders.push_back(e.path());
        std::sort(folders.begin(), folders.end());
        // Folders naming one sheet bake together; the others on their own.
        std::map<std::string, std::pair<std::vector<fs::path>, int>> sheets;
        for (auto& folder : folders) {
            AtlasSettings settings;
            if (!ReadSettings(folder, settings)) return false;
            std::string sheet = settings.sheet.empty() ? folder.filename().string() : settings.sheet;
            auto& [members, pageSize] = sheets[sheet];
            members.push_back(folder);
            pageSize = std::max(pageSize, settings.pageSize);
        }
        for (auto& [sheet, group] : sheets)
            if (!BakeSheet(context, sheet, group.first, group.second > 0 ? group.second : kPageSize))
                return false;
        return true;
    };
    return step;
}

} // namespace tool
