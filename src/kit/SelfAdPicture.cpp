/*
 * Supplies the shared picture handling of the self-promotion views: tag names, a random tag,
 * loading a picture into an image, and fitting it. Views start the load as a coroutine, and those
 * that keep the picture whole call the fitting step again once a texture is there.
 */
#include "kit/SelfAdPicture.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/RawImage.h"
#include "services/Utils.h"

namespace VantorSDK {

const std::vector<std::string>& SelfAdTagNames() {
    static const std::vector<std::string> names = {"ad_tip_hot", "ad_tip_new", "ad_tip_free"};
    return names;
}

void ShowRandomTag(engine::RawImage* image, const std::vector<std::string>& tagNames) {
    if (!image || tagNames.empty()) return;
    const std::string& name = tagNames[size_t(VantorGame::Utils::GetRandomInt(int(tagNames.size())))];
    image->texture = engine::Resources::LoadTexture("Textures/UI/" + name);
}

engine::Routine LoadSelfAdPicture(engine::WeakRef<engine::RawImage> image, std::string texture) {
    if (texture.find("file:///") == std::string::npos) texture = "file:///" + texture;
    co_await VantorGame::Utils::SetTexture(image, texture);
}

void FitInParent(engine::RawImage* image) {
    if (!image || !image->texture || image->texture->width <= 0 || image->texture->height <= 0) return;
    engine::GameObject* parent = image->gameObject().parent();
    if (!parent) return;
    const engine::Vector2 box = parent->transform().rectSize();
    // The smaller ratio wins so that neither side overflows: a 200x100 texture in a 100x100 box
    // gives min(0.5, 1) = 0.5, hence 100x50.
    const float scale = std::min(box.x / float(image->texture->width), box.y / float(image->texture->height));
    const engine::Vector2 size{image->texture->width * scale, image->texture->height * scale};
    engine::Transform& transform = image->gameObject().transform();
    const engine::Vector2 now = transform.sizeDelta();
    // Callers may run this every frame, so the size is written only when it differs.
    if (now.x != size.x || now.y != size.y) transform.SetSizeDelta(size);
}

}  // namespace VantorSDK
