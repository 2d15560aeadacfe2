#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Base of everything loaded by name, and of data assets: classes with a `Describe`, stored as JSON with a "type".
///
/// A loaded asset lives until it is unloaded or the runtime ends. One made in code (a mesh, a texture) is an ordinary
/// object: keep it in a member or a `unique_ptr`, hand out `Ref`s, and they turn false when it goes.
class Asset : public Referable {
public:
    /// The file's name without folder and extension.
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::string LogName() const override { return m_Name; }

private:
    std::string m_Name;
};

/// Any ".txt", ".csv" or ".json" file, as it is.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text, std::string fileName = {})
        : m_Text(std::move(text)), m_FileName(std::move(fileName)) {}

    const std::string& Text() const { return m_Text; }
    /// From the asset folder, with its extension: what an error in the text should name. Empty for a text made in code.
    const std::string& FileName() const { return m_FileName; }

private:
    std::string m_Text;
    std::string m_FileName;
};

}  // namespace Engine
