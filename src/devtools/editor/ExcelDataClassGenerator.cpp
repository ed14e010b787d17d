/*
 * Generates C++ headers for table rows and enumerations by filling a text template. Both
 * generators check the name, derive the type name and the output folder, read the template there,
 * build the member lines and leave the replacing and writing to Write. The template must already
 * exist in the output folder, or they throw before any file is created. An enumeration's type name
 * and the type of an "enum" column are built with the same postfix, which is what makes the two
 * match.
 */
#include "devtools/editor/ExcelDataClassGenerator.h"

#include "engine/core/Log.h"

#include <cctype>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devtools {

namespace {

std::string ReadTemplate(const std::string& folder) {
    std::ifstream in(folder + "EntityTemplate.txt");
    if (!in) throw std::runtime_error("no template " + folder + "EntityTemplate.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::filesystem::path Write(const std::string& folder, const std::string& typeName, std::string text,
                            const std::string& head, const std::string& members) {
    ReplaceAll(text, "$ExcelData$", head);
    ReplaceAll(text, "$Types$", members);
    std::filesystem::path file = folder + typeName + ".h";
    // An existing header of that name is overwritten whole, so changes made to it by hand are
    // lost.
    std::ofstream out(file, std::ios::trunc);
    out << text;
    // This also catches a file that could not be opened, since writing to it leaves the stream
    // failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

} // namespace

void ExcelDataClassGenerator::NameCheckHandler(const std::string& name) {
    // An empty name passes. The cast is needed because isdigit is undefined for negative values,
    // which the bytes of non-ASCII names can be where char is signed.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])))
        throw std::out_of_range(fmt::format("앞글자에 숫자가 올 수 없습니다. 대상 : [{}]", name));
}

std::string ExcelDataClassGenerator::OutputFolder(const std::string& outputDir) {
    std::string folder = outputDir;
    // "Assets/JsonData" becomes "Assets/ExcelDataClasses/". The slash comes with the replacement,
    // and callers append file names directly to the result.
    ReplaceAll(folder, "JsonData", "ExcelDataClasses/");
    return folder;
}

std::filesystem::path ExcelDataClassGenerator::GenerateClass(const std::string& outputDir,
                                                             const std::string& className,
                                                             const std::map<int, std::string>& colNames,
                                                             const std::map<int, std::string>& colDataTypes) {
    NameCheckHandler(className);
    std::string typeName = className;
    // Only the first letter is raised: sheet "unitStat" gives the type UnitStatData in
    // UnitStatData.h.
    if (!typeName.empty())
        typeName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(typeName[0])));
    typeName += "Data";
    std::string folder = OutputFolder(outputDir);
    std::string text = ReadTemplate(folder);
    std::string lines;
    for (const auto& [column, name] : colNames) {
        NameCheckHandler(name);
        auto type = colDataTypes.find(column);
        std::string typeText = type == colDataTypes.end() ? std::string() : type->second;
        // A column "GenRow" of type "enum" becomes GenRowEnumData, the name GenerateEnum writes
        // when given "GenRow". The column's name is used exactly as it stands, without raising its
        // first letter.
        if (typeText == "enum") typeText = name + enumDataPostfix;
        // Each member carries its own access, since the template serves enumerations too.
        lines += (lines.empty() ? "" : "\n") + fmt::format("    public: {} {};", typeText, name);
    }
    return Write(folder, typeName, text, "class " + typeName, lines);
}

std::filesystem::path ExcelDataClassGenerator::GenerateEnum(const std::string& outputDir,
                                                            const std::string& enumName,
                                                            const std::map<int, std::string>& enumValues) {
    NameCheckHandler(enumName);
    std::string typeName = enumName + enumDataPostfix;
    std::string folder = OutputFolder(outputDir);
    std::string text = ReadTemplate(folder);
    std::string lines;
    // The map is ordered by value, so the members come out in ascending order whatever order they
    // were added in.
    for (const auto& [value, name] : enumValues)
        lines += (lines.empty() ? "" : "\n") + fmt::format("    {} = {},", name, value);
    auto file = Write(folder, typeName, text, "enum " + typeName, lines);
    engine::LogInfo("엑셀데이터 enum 생성됨: {}", file.string());
    return file;
}

} // namespace devtools
