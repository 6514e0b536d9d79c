/*
 * Registers two simple scenes, each built from one game object with a single drawable. The first
 * counts time until its bar is full and then has the second loaded by its registered name, so the
 * two strings must stay equal. The second draws its picture first and the title over it.
 */
#include "app/Placeholder.h"

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Time.h"

namespace {

class LoadingBar : public engine::Drawable {
  public:
    void Update() override {
        // Adds the frame's share of kSeconds and stops at 1, so a long frame cannot draw the bar
        // past its end.
        progress_ = std::min(1.0f, progress_ + engine::Time::deltaTime() / kSeconds);
        // Update may run again before the scene is replaced; the flag lets only the first full
        // frame ask for the load.
        if (progress_ >= 1 && !loading_) {
            loading_ = true;
            engine::Engine::Get().scenes().LoadSceneAsync("MainScene");
        }
    }
    void Draw(engine::DrawContext& c) override {
        const float width = 480 * c.pixelsPerUnit, height = 16 * c.pixelsPerUnit;
        const engine::Vector2 center = c.ToScreen({0, -200});
        c.renderer.FillQuad({center, {width, height}}, engine::Color{0.1f, 0.1f, 0.1f, c.alpha});
        const float filled = width * progress_;
        // Shifts the centre left by half the missing width so that the left edge stays put: with
        // width 480 and progress 0.5, filled is 240 and the shift 120.
        c.renderer.FillQuad({{center.x - (width - filled) / 2, center.y}, {filled, height}},
                            engine::Color{0.85f, 0.9f, 0.85f, c.alpha});
    }

  private:
    static constexpr float kSeconds = 1;
    float progress_ = 0;
    bool loading_ = false;
};

class Backdrop : public engine::Drawable {
  public:
    void Awake() override {
        std::string path = engine::Application::assetsPath() + "/Resources/Textures/UI/BG/BG01.png";
        // Without the file the texture stays null and Draw shows the title alone.
        if (std::filesystem::exists(path))
            texture_ = engine::Engine::Get().platform().renderer().LoadTexture(path);
    }
    void Draw(engine::DrawContext& c) override {
        const engine::Vector2 screen{float(c.screen.x), float(c.screen.y)};
        if (texture_) {
            // Covers the screen, keeping the picture's shape.
            float scale = std::max(screen.x / float(texture_->width), screen.y / float(texture_->height));
            // The larger ratio fills both sides: a 100 x 200 picture on a 300 x 400 screen gets
            // scale 3 and is drawn 300 x 600, overhanging at top and bottom.
            c.renderer.DrawTexture(
                *texture_, {0, 0, float(texture_->width), float(texture_->height)},
                {screen / 2, {float(texture_->width) * scale, float(texture_->height) * scale}},
                engine::Color::white().WithAlpha(c.alpha));
        }
        engine::TextStyle style;
        style.pixelSize = 72 * c.pixelsPerUnit;
        style.bold = true;
        c.renderer.DrawText(title_, style,
                            {{screen.x / 2, screen.y * 0.25f}, {screen.x, 120 * c.pixelsPerUnit}});
    }

  private:
    engine::TexturePtr texture_;
    std::vector<engine::TextRun> title_{{"Solitaire", engine::Color::white()}};
};

}  // namespace

void RegisterPlaceholderScenes(engine::SceneManager& scenes) {
    scenes.Register("LoadingScene", [](engine::Scene&) {
        engine::GameObject::Create("Loading")->AddComponent<LoadingBar>()->raycastTarget = false;
    });
    scenes.Register("MainScene", [](engine::Scene&) {
        engine::GameObject::Create("Backdrop")->AddComponent<Backdrop>()->raycastTarget = false;
    });
}
