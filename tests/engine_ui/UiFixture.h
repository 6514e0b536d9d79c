#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace ui_test {

using namespace engine;

// Notes every pointer event it receives; optionally moves its object by the drag deltas.
struct PointerLog : Behaviour {
    PointerLog() { receivesPointer_ = true; }
    std::vector<std::string> events;
    Vector2 dragSum;
    bool followDrag = false;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnDrag(PointerEventData& data) override {
        dragSum += data.delta;
        if (followDrag) transform().SetPosition(transform().position() + Vector3(data.delta));
    }
    int Count(const std::string& what) const { return int(std::count(events.begin(), events.end(), what)); }
};

// A headless engine with an event system and helpers that build UI trees.
class UiFixture {
  public:
    explicit UiFixture(Vector2Int window = {720, 1280}) : h_(Options(window)) { EventSystem::current(); }

    testing_support::GameHarness& h() { return h_; }

    GameObject* MakeCanvas(int sortingOrder = 0) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return root;
    }
    // A rect object of the given size centred at pos in its parent.
    GameObject* MakeRect(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().MakeRect();
        go->transform().SetSizeDelta(size);
        go->transform().SetAnchoredPosition(pos);
        return go;
    }
    Image* MakeImage(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
        return MakeRect(parent, name, pos, size)->AddComponent<Image>();
    }
    // A sprite of the given pixel size whose texture is named after it.
    SpritePtr MakeSprite(const std::string& name, int width, int height, float border = 0) {
        auto sprite = std::make_shared<Sprite>();
        auto texture = h_.platform().renderer().CreateTexture(
            width, height, std::vector<std::uint32_t>(size_t(width * height)));
        texture->name = name;
        sprite->name = name;
        sprite->texture = texture;
        sprite->pixels = {0, 0, float(width), float(height)};
        for (float& b : sprite->border) b = border;
        return sprite;
    }
    // The draws of the last frame made with the named texture.
    std::vector<platform::DrawRecord> DrawsOf(const std::string& name) {
        std::vector<platform::DrawRecord> out;
        for (const auto& r : h_.platform().headlessRenderer().lastFrame())
            if (r.name == name) out.push_back(r);
        return out;
    }

  private:
    static testing_support::GameHarness::Options Options(Vector2Int window) {
        testing_support::GameHarness::Options o;
        o.window = window;
        return o;
    }
    testing_support::GameHarness h_;
};

}  // namespace ui_test
