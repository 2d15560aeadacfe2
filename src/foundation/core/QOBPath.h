#pragma once

#include <string>
#include <utility>

/// Paths that say what they are relative to. Each kind converts from a text, with its check, and back.
namespace Kestrune::Core::Commons {

class AssetPath;
class FullPath;

class QOBPath {
public:
    QOBPath(std::string path) : m_Path(std::move(path)) {}
    QOBPath(const char* path) : m_Path(path) {}

    operator const std::string&() const { return m_Path; }
    const std::string& ToString() const { return m_Path; }

    std::string FileName() const;
    std::string FileNameWithoutExtensions() const;
    std::string DirectoryName() const;
    /// The name to load the file by. Raises an error unless it lies under a "Resources/" folder.
    std::string ResourcePath() const;

protected:
    std::string m_Path;
};

/// From the project's asset folder: "Kestrune/Modules". Raises an error for one that starts with "Assets".
class ShortPath : public QOBPath {
public:
    ShortPath(std::string path);
    ShortPath(const char* path) : ShortPath(std::string(path)) {}

    AssetPath ToAssetPath() const;
    FullPath ToFullPath() const;
};

/// With the asset folder written as "Assets": "Assets/Kestrune/Modules". Raises an error for any other start.
class AssetPath : public QOBPath {
public:
    AssetPath(std::string path);
    AssetPath(const char* path) : AssetPath(std::string(path)) {}

    ShortPath ToShortPath() const;
    FullPath ToFullPath() const;

private:
    std::string InsideAssets() const;
};

/// From the root of the file system.
class FullPath : public QOBPath {
public:
    using QOBPath::QOBPath;

    ShortPath ToShortPath() const;
    AssetPath ToAssetPath() const;

private:
    std::string WithAssetFolderAs(const char* replacement) const;
};

}  // namespace Kestrune::Core::Commons
