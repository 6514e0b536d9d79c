/*
 * Maps component names to functions that add the matching component to an object, so a caller can
 * create one from its name alone.
 */
#include "engine/ui/UiComponents.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
// Each instantiation has the same signature whatever the component, so its address fits in one
// table; T must derive from Behaviour for the return to convert.
template <class T>
Behaviour* Add(GameObject& object) {
    return object.AddComponent<T>();
}
}  // namespace

const std::vector<UiComponentType>& UiComponentTypes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<UiComponentType> types{
        {"Image", &Add<Image>},
        {"RawImage", &Add<RawImage>},
        {"SpriteRenderer", &Add<SpriteRenderer>},
        {"NonDrawingGraphic", &Add<NonDrawingGraphic>},
        {"Label", &Add<Label>},
        {"Button", &Add<Button>},
        {"Toggle", &Add<Toggle>},
        {"ToggleGroup", &Add<ToggleGroup>},
        {"ScrollView", &Add<ScrollView>},
        {"GridLayout", &Add<GridLayout>},
        {"VerticalLayout", &Add<VerticalLayout>},
        {"HorizontalLayout", &Add<HorizontalLayout>},
    };
    return types;
}

}  // namespace engine
