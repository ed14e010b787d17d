#pragma once
/// The makers' editor tools as subcommands: the row-type and enumeration generator, the check
/// for Korean in English texts, the listings of templates, images and sounds, and the unit
/// template set-up.

#include <CLI/CLI.hpp>

namespace tool {

void AddEditorCommands(CLI::App& cli);
/// The exit code of the editor command that was chosen, or -1 when none was.
int RunEditorCommand(CLI::App& cli);

} // namespace tool
