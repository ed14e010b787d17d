/*
 * Stamps unit ids and effect names into template files by matching each template's name with a
 * row's PrfName. Both entry points first index the table, then hand Each an edit for their own
 * kind of unit. Each loads a file, finds its row, runs the edit and saves only if the document
 * really changed. A bad table throws before any template is touched, while a bad template is
 * logged, counted and passed over.
 */
#include "devtools/editor/AutoUnitSetting.h"

#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace devtools {

namespace {

// The table's rows by template name; a name used twice is an error, as the lookup would be unsure.
std::map<std::string, int> RowsByPrefab(const std::filesystem::path& table) {
    std::ifstream in(table);
    // With exceptions turned off, a missing file or broken JSON yields a discarded value, which is
    // not an array, so both end in the error below.
    auto rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) throw std::runtime_error(table.string() + " is not a list of rows");
    std::map<std::string, int> out;
    for (const auto& row : rows) {
        // A row without PrfName is indexed under the empty name, so two such rows also count as a
        // name used twice.
        std::string name = row.value("PrfName", "");
        if (!out.emplace(name, row.value("ID", -1)).second)
            throw std::runtime_error(table.string() + ": the template name " + name + " is used twice");
    }
    return out;
}

// The edit gets the template's name, its row id and its first element. It returns false to give
// the template up, and the file then stays as it was even if the document in memory was altered.
template <class Edit>
AutoUnitSetting::Report Each(const std::vector<std::filesystem::path>& templates,
                             const std::map<std::string, int>& rows, Edit edit) {
    AutoUnitSetting::Report report;
    for (const auto& file : templates) {
        pugi::xml_document doc;
        // Comments are not part of pugixml's default parsing; without the extra flag a rewrite
        // would drop them from the file.
        if (!doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_comments)) {
            engine::LogError("{}: not a template file", file.string());
            ++report.problems;
            continue;
        }
        pugi::xml_node root = doc.child("Template");
        std::string name = root.attribute("name").as_string();
        // Bullet templates are skipped silently and do not count as problems.
        if (name.find("bullet") != std::string::npos) continue;
        auto row = rows.find(name);
        if (row == rows.end()) {
            engine::LogError("{}: {} is the template of no row of the unit table", file.string(), name);
            ++report.problems;
            continue;
        }
        // Comments are kept as nodes, so the first child may be one; the search takes the first
        // real element.
        pugi::xml_node object =
            root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        // The untouched document is written out with the same settings as the edited one.
        // Comparing these two texts, not the file's own, means that a different indentation in the
        // file alone does not cause a rewrite.
        std::string before;
        {
            std::ostringstream text;
            doc.save(text, "  ");
            before = text.str();
        }
        if (!edit(name, row->second, object)) {
            ++report.problems;
            continue;
        }
        std::ostringstream text;
        doc.save(text, "  ");
        if (text.str() != before) {
            std::ofstream(file, std::ios::trunc) << text.str();
            ++report.changed;
        }
    }
    return report;
}

// An existing attribute is reused, so it keeps its place, and setting the value it already has
// leaves the saved text the same.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a.set_value(value.c_str());
}

} // namespace

AutoUnitSetting::Report AutoUnitSetting::SetSettingAlly(const std::vector<std::filesystem::path>& templates,
                                                        const std::filesystem::path& table) const {
    return Each(templates, RowsByPrefab(table), [](const std::string& name, int id, pugi::xml_node object) {
        pugi::xml_node officer = object.child("TechnicalOfficerManager");
        pugi::xml_node ally = object.child("AllyMinionBattleManager");
        if (!ally && name.find("min_ally_mdic_2") == std::string::npos) {
            engine::LogError("{} 에서 AllyMinionBattleManager 클래스가 없습니다", name);
            return false;
        }
        // When both components are present the officer takes the id and the ally component is left
        // alone. A template excused by its name above may have neither; it then passes unchanged.
        if (officer)
            SetAttribute(officer, "unitId", std::to_string(id));
        else if (ally)
            SetAttribute(ally, "unitId", std::to_string(id));
        return true;
    });
}

AutoUnitSetting::Report AutoUnitSetting::SetSettingEnemy(const std::vector<std::filesystem::path>& templates,
                                                         const std::filesystem::path& table) const {
    return Each(
        templates, RowsByPrefab(table), [this](const std::string& name, int id, pugi::xml_node object) {
            pugi::xml_node enemy = object.child("EnemyMinionBattleManager");
            if (!enemy) {
                engine::LogError("{} 에서 EnemyMinionBattleManager 클래스가 없습니다", name);
                return false;
            }
            auto childNamed = [&](const std::string& child) {
                for (pugi::xml_node n : object.children())
                    if (n.attribute("name").as_string() == child) return true;
                return false;
            };
            SetAttribute(enemy, "unitId", std::to_string(id));
            std::string effects;
            // Each debuff keeps its position, with an empty entry for a missing child. With only
            // poison and lightning present the text is ";effect_poison;;effect_lightning";
            // dropping the empty entries would shift the later effects to other debuff kinds.
            for (size_t i = 0; i < debuffArray.size(); ++i)
                effects += (i ? ";" : "") + (childNamed(debuffArray[i]) ? debuffArray[i] : std::string());
            SetAttribute(enemy, "debuffEffects", effects);
            // Without such a child the attribute is neither added nor cleared.
            if (childNamed("effect_stun")) SetAttribute(enemy, "stunEffect", "effect_stun");
            return true;
        });
}

} // namespace devtools
