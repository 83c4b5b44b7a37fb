// tempfile.h -- files and folders of the tests' own, new under the system's folder for temporary files.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A name no other process and no earlier call has, with the ending given.
inline std::filesystem::path tempname(const std::string& ending)
{
    static int made = 0;
    return std::filesystem::temp_directory_path() /
           ("hollowmint-" + std::to_string(getpid()) + "-" + std::to_string(made++) + ending);
}

// A new file that holds the bytes, with the ending that picks DevIL's decoder: its name, or "" if it
// could not be written whole.
inline std::string writtenfile(const std::string& bytes, const std::string& ending)
{
    const std::filesystem::path name = tempname(ending);
    std::ofstream file(name, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file ? name.string() : "";
}
