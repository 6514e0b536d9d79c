/*
 * Counts frames in Update and, once the interval has passed, divides them by the time that really
 * went by and writes the result to a label. Awake builds that label as a child object, and Start
 * begins the first interval.
 */
#include "screens/ShowFPS.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Time.h"

void ShowFPS::Awake() {
    engine::GameObject* object = engine::GameObject::Create("FPS", &gameObject());
    engine::Transform& t = object->transform();
    t.MakeRect();
    t.SetAnchors({0, 1}, {0, 1});
    t.layout().pivot = {0, 1};
    t.SetSizeDelta({1000, 1000});
    t.SetAnchoredPosition({100, -100});
    auto* label = object->AddComponent<engine::Label>();
    label->color = engine::Color::black();
    label->fontSize = 30;
    label->alignment = engine::TextAnchor::UpperLeft;
    label_ = label;
}

void ShowFPS::Start() {
    f_LastInterval = float(engine::Time::realtimeSinceStartup());
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    const float now = float(engine::Time::realtimeSinceStartup());
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the measured time, not by the nominal interval: 30 frames in 0.6 s show as 50.00.
    f_Fps = float(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
    char text[32];
    std::snprintf(text, sizeof text, "FPS:%.2f", double(f_Fps));
    if (label_) label_->SetText(text);
}
