// Where this system keeps the program and its data.
#pragma once

#include <filesystem>
#include <string>

namespace vellmoor {

/// The folder that holds the running program, where it really lies.
std::filesystem::path ProgramFolder();
/// The data of PROGRAM, the running program where it really lies, started as STARTED_AS (its argv[0]) with
/// PATH_VARIABLE and PWD as PATH and PWD (null where unset). In a build folder, the folder data beside the program.
/// Installed, share/games/vellmoor under the prefix as the user named it, which is not where the program really lies
/// where a folder on the way is a symbolic link: from the path it was started by (a bare name found on PATH as the
/// shell finds it, a relative path read from the working folder as PWD names it) and each link on from there, the
/// one that is the program itself, not a link to it, gives its ../share/games/vellmoor. A link, or another program
/// that the shell found first, gives nothing: what lies beside it may be another installation's. Otherwise
/// share/games/vellmoor beside the folder that the program really lies in.
std::filesystem::path DataFolderFor(const std::string& startedAs, const char* pathVariable, const char* pwd,
                                    const std::filesystem::path& program);
/// The data of this program, started as STARTED_AS (its argv[0], which may be null), as DataFolderFor finds it.
std::filesystem::path DefaultDataFolder(const char* startedAs);

}  // namespace vellmoor
