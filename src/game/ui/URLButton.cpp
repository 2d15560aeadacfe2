/*
 * Opens the address held in the exposed field whenever the Button on the same object is clicked.
 */
#include "game/ui/URLButton.h"

#include "engine/platform/Url.h"
#include "engine/ui/Button.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void URLButton::Describe(Fields<URLButton>& fields) {
    fields.Add("m_URL", &URLButton::m_URL);
}

void URLButton::OnCreate() {
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { Url::Open(m_URL); });
}

}  // namespace tarnwick::ZUB::UI
