#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarnwick::ZUB::UI {

/// Opens a web page when the ordinary button on its object is clicked.
class URLButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<URLButton>& fields);

private:
    void OnCreate() override;

    std::string m_URL;
};

}  // namespace tarnwick::ZUB::UI
