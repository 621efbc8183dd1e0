#pragma once

#include <map>
#include <string>

namespace nox::test {

/// Contents by path.
using Files = std::map<std::string, std::string>;

/// A new folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& relative) const { return _path + '/' + relative; }

private:
    std::string _path;
};

/// The same, and it is the working folder while it exists.
class TempWorkingFolder : public TempFolder {
public:
    TempWorkingFolder();
    ~TempWorkingFolder();

private:
    std::string _before;
};

void WriteFiles(const std::string& folder, const Files& files);

/// Everything at any depth below `folder`.
Files ReadFiles(const std::string& folder);

} // namespace nox::test
