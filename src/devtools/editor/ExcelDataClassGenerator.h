#pragma once
/// ExcelDataClassGenerator: writes the source of one table row type ("<Sheet>Data") or one table
/// enumeration ("<Name>EnumData") from a sheet's columns, by filling the text template
/// EntityTemplate.txt that sits in the output folder. The template's "$ExcelData$" becomes the
/// declaration head and "$Types$" the member lines.

#include <filesystem>
#include <map>
#include <string>

namespace devtools {

class ExcelDataClassGenerator {
public:
    static inline const std::string enumDataPostfix = "EnumData";

    /// colNames and colDataTypes map a column number to its name and its type text; a type of
    /// "enum" becomes the column's own enumeration. Returns the file written.
    static std::filesystem::path GenerateClass(const std::string& outputDir, const std::string& className,
                                               const std::map<int, std::string>& colNames,
                                               const std::map<int, std::string>& colDataTypes);
    /// enumValues maps a member's value to its name.
    static std::filesystem::path GenerateEnum(const std::string& outputDir, const std::string& enumName,
                                              const std::map<int, std::string>& enumValues);
    /// Throws std::out_of_range when the name starts with a digit.
    static void NameCheckHandler(const std::string& name);
    /// Where the sources go: the output folder with "JsonData" replaced by "ExcelDataClasses/".
    static std::string OutputFolder(const std::string& outputDir);
};

} // namespace devtools
