#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A selectable that runs its listeners on a click.
class Button : public Selectable {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData&) override;
};

}  // namespace engine
