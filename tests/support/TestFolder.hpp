#pragma once
// A fresh folder for one test: data folders, output files, files a test writes to read back. It is
// named after the running test, the process and a count, so tests running at the same time (in
// parallel runs of the suite, or in other build trees on the same machine) never share files, and
// it is removed again afterwards.

#include <filesystem>
#include <string>

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
