/*
 * Turns a list of tween descriptions, read from template properties or added in code, into live
 * tweens that are controlled by id. Configure and Add only store descriptions; Build makes the
 * tweens once, at Start or at the first control call, whichever comes first. Control calls then go
 * through ForEach to the tweens with a matching id, while Duration and Has answer from the
 * descriptions and build nothing. The tweens are killed when the component is destroyed.
 */
#include "engine/TweenAnimation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/TemplateProperties.h"

namespace engine {

namespace {

constexpr std::pair<std::string_view, TweenDescription::Kind> kKinds[] = {
    {"move", TweenDescription::Kind::Move},           {"localMove", TweenDescription::Kind::LocalMove},
    {"anchorPos", TweenDescription::Kind::AnchorPos}, {"scale", TweenDescription::Kind::Scale},
    {"fade", TweenDescription::Kind::Fade},
};

// Accepts a number or an array of at least two elements; other forms give no value. A number fills
// all three components, so 0.5 serves as a uniform scale or, through x, as an alpha. With a
// defaultZ of 1, [3, 4] becomes (3, 4, 1).
std::optional<Vector3> ReadValue(const TemplateProperties& item, const std::string& key, float defaultZ) {
    const auto& raw = item.Raw(key);
    if (raw.is_number()) {
        const float v = raw.get<float>();
        return Vector3{v, v, v};
    }
    if (!raw.is_array() || raw.size() < 2) return std::nullopt;
    Vector3 v = item.GetVector3(key);
    if (raw.size() == 2) v.z = defaultZ;
    return v;
}

// An unknown kind drops the whole entry, since no tween could be made from it, while an unknown
// ease only logs a warning and keeps the entry.
std::optional<TweenDescription> ReadDescription(const TemplateProperties& item) {
    TweenDescription d;
    const std::string kind = item.GetString("kind", "move");
    auto found =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return k.first == kind; });
    if (found == std::end(kKinds)) {
        Debug::LogWarning("TweenAnimation: unknown tween kind \"" + kind + "\"");
        return std::nullopt;
    }
    d.kind = found->second;
    d.id = item.GetString("id");
    // A two-element scale must leave z at 1, because 0 would flatten the object along z.
    const float z = d.kind == TweenDescription::Kind::Scale ? 1.0f : 0.0f;
    d.from = ReadValue(item, "from", z);
    d.to = ReadValue(item, "to", z);
    d.duration = item.GetFloat("duration", d.duration);
    d.delay = item.GetFloat("delay", d.delay);
    const std::string ease = item.GetString("ease", "OutQuad");
    if (!ParseEase(ease, d.ease)) Debug::LogWarning("TweenAnimation: unknown ease \"" + ease + "\"");
    d.loops = item.GetInt("loops", d.loops);
    // Any text other than exactly "Yoyo" counts as Restart.
    d.loopType = item.GetString("loopType", "Restart") == "Yoyo" ? LoopType::Yoyo : LoopType::Restart;
    d.relative = item.GetBool("relative", d.relative);
    d.unscaledTime = item.GetBool("unscaledTime", d.unscaledTime);
    d.autoPlay = item.GetBool("autoPlay", d.autoPlay);
    d.autoKill = item.GetBool("autoKill", d.autoKill);
    return d;
}

// Fixes the start of a made tween to `from` when given.
template <class T, class Convert>
TweenPtr WithStart(std::shared_ptr<ValueTween<T>> tween, const TweenDescription& d, Convert convert) {
    // Must come before ChangeStartValue, which adds the start to the end value only if the tween
    // is already relative. From 2 with a relative to of 3 then ends at 5.
    tween->SetRelative(d.relative);
    if (d.from) tween->ChangeStartValue(convert(*d.from));
    return tween;
}

}  // namespace

void TweenAnimation::Configure(const TemplateProperties& properties) {
    const auto& list = properties.Raw("tweens");
    if (!list.is_array()) return;
    for (const auto& element : list) {
        if (auto d = ReadDescription(TemplateProperties(element))) Add(std::move(*d));
    }
}

void TweenAnimation::Start() {
    Build();
}

void TweenAnimation::OnDestroy() {
    // Kills without completing, so no OnComplete callback runs during destruction. Entries are
    // null where no tween could be made.
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
}

void TweenAnimation::Add(TweenDescription description) {
    // A late description is still stored, so Has and Duration see it, but Build does not run again
    // and no tween is made for it.
    if (built_)
        Debug::LogWarning("TweenAnimation: tween \"" + description.id +
                          "\" added after the tweens were made");
    descriptions_.push_back(std::move(description));
}

// Without a `to`, the value at build time becomes the end, so an entry with only `from` animates
// back to the current state.
TweenPtr TweenAnimation::Make(const TweenDescription& d) {
    using Kind = TweenDescription::Kind;
    Transform& t = transform();
    auto vector3 = [](Vector3 v) { return v; };
    auto vector2 = [](Vector3 v) { return v.xy(); };
    auto scalar = [](Vector3 v) { return v.x; };
    switch (d.kind) {
        case Kind::Move:
            return WithStart(DOMove(t, d.to.value_or(t.position()), d.duration), d, vector3);
        case Kind::LocalMove:
            return WithStart(DOLocalMove(t, d.to.value_or(t.localPosition()), d.duration), d, vector3);
        case Kind::AnchorPos:
            return WithStart(DOAnchorPos(t, d.to ? d.to->xy() : t.anchoredPosition(), d.duration), d,
                             vector2);
        case Kind::Scale:
            return WithStart(DOScale(t, d.to.value_or(t.localScale()), d.duration), d, vector3);
        case Kind::Fade:
            // A CanvasGroup takes precedence over a Drawable on the same object.
            if (auto* group = GetComponent<CanvasGroup>())
                return WithStart(DOFade(*group, d.to ? d.to->x : group->alpha, d.duration), d, scalar);
            if (auto* drawable = GetComponent<Drawable>())
                return WithStart(DOFade(*drawable, d.to ? d.to->x : drawable->color.a, d.duration), d,
                                 scalar);
            Debug::LogWarning("TweenAnimation: fade \"" + d.id + "\" on " + gameObject().name() +
                              " finds no CanvasGroup or Drawable");
            return nullptr;
    }
    return nullptr;
}

void TweenAnimation::Build() {
    if (built_) return;
    // Building happens once; a second pass would create duplicate tweens that fight over the same
    // values.
    built_ = true;
    tweens_.reserve(descriptions_.size());
    for (const auto& d : descriptions_) {
        TweenPtr tween = Make(d);
        if (tween) {
            tween->SetEase(d.ease).SetDelay(d.delay).SetLoops(d.loops, d.loopType);
            tween->SetId(d.id).SetUnscaledTime(d.unscaledTime).SetAutoKill(d.autoKill);
            // Tweens are created playing, so one without autoPlay is paused here until a control
            // call starts it.
            if (!d.autoPlay) tween->Pause();
        }
        // A null is stored too, which keeps each tween at the index of its description.
        tweens_.push_back(std::move(tween));
    }
}

template <class F>
void TweenAnimation::ForEach(std::string_view id, F f) {
    // Building here lets callers use ids before Start has run. Several tweens may share an id, and
    // all of them are reached.
    Build();
    for (auto& tween : tweens_)
        if (tween && tween->id() == id) f(*tween);
}

void TweenAnimation::Play(std::string_view id) {
    ForEach(id, [](Tween& t) { t.Play(); });
}

void TweenAnimation::PlayForward(std::string_view id) {
    ForEach(id, [](Tween& t) { t.PlayForward(); });
}

void TweenAnimation::PlayBackwards(std::string_view id) {
    ForEach(id, [](Tween& t) { t.PlayBackwards(); });
}

void TweenAnimation::Restart(std::string_view id) {
    // Has no effect on a tween that auto kill has already ended; descriptions meant for replay
    // need autoKill off.
    ForEach(id, [](Tween& t) { t.Restart(); });
}

void TweenAnimation::Complete(std::string_view id) {
    ForEach(id, [](Tween& t) { t.Complete(); });
}

void TweenAnimation::OnComplete(std::string_view id, const Tween::Callback& callback) {
    // Each matching tween gets its own copy, replacing its earlier callback, so an id shared by
    // two tweens calls it once for each.
    ForEach(id, [&callback](Tween& t) { t.OnComplete(callback); });
}

// Gives the time until the last tween with this id ends, delay included: a delay of 0.5 and 2
// loops of 1 second give 2.5. It is 0 for an unknown id and infinite for endless loops. A loop
// count of 0 is taken as 1, as in SetLoops.
float TweenAnimation::Duration(std::string_view id) const {
    float longest = 0;
    for (const auto& d : descriptions_) {
        if (d.id != id) continue;
        const float loops =
            d.loops < 0 ? std::numeric_limits<float>::infinity() : float(std::max(1, d.loops));
        longest = std::max(longest, d.delay + d.duration * loops);
    }
    return longest;
}

bool TweenAnimation::Has(std::string_view id) const {
    return std::any_of(descriptions_.begin(), descriptions_.end(),
                       [id](const auto& d) { return d.id == id; });
}

// Builds first if needed. Callers must expect null entries.
const std::vector<TweenPtr>& TweenAnimation::tweens() {
    Build();
    return tweens_;
}

}  // namespace engine
