#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Tween.h"

namespace engine {

// One tween of a TweenAnimation. Values are vectors; a fade uses x, an anchored move x and y.
// Without `from` the tween starts from the value the object has when it begins; without `to` it
// ends at the value the object had when the tweens were made.
struct TweenDescription {
    enum class Kind { Move, LocalMove, AnchorPos, Scale, Fade };
    std::string id;
    Kind kind = Kind::Move;
    std::optional<Vector3> from;
    std::optional<Vector3> to;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaledTime = false;
    bool autoPlay = false;
    bool autoKill = false;
};

// Tweens of its object tagged by string ids ("In", "Out"), made once on first use. An operation on
// an id applies to every tween with that id. Template properties:
//   {"tweens": [{"id": "In", "kind": "scale", "from": [0.8, 0.8, 1], "to": [1, 1, 1],
//                "duration": 0.25, "delay": 0, "ease": "OutBack", "loops": 1,
//                "loopType": "Restart" | "Yoyo", "relative": false, "unscaledTime": false,
//                "autoPlay": false, "autoKill": false}]}
// kind: "move" (world), "localMove", "anchorPos", "scale", "fade" (the object's CanvasGroup, else
// its Drawable). A value is an array or, for a fade or a uniform scale, a number.
class TweenAnimation : public Behaviour {
  public:
    void Configure(const TemplateProperties& properties) override;
    void Start() override;
    void OnDestroy() override;

    // Adds a tween before the tweens are made (they are made on first use).
    void Add(TweenDescription description);

    void Play(std::string_view id);
    void PlayForward(std::string_view id);
    void PlayBackwards(std::string_view id);
    void Restart(std::string_view id);
    void Complete(std::string_view id);
    void OnComplete(std::string_view id, const Tween::Callback& callback);
    // The longest delay plus loops among the tweens with this id (0 if none).
    float Duration(std::string_view id) const;
    bool Has(std::string_view id) const;
    // All tweens, in the order described (made now if not yet).
    const std::vector<TweenPtr>& tweens();

  private:
    void Build();
    TweenPtr Make(const TweenDescription& d);
    template <class F>
    void ForEach(std::string_view id, F f);

    std::vector<TweenDescription> descriptions_;
    std::vector<TweenPtr> tweens_;
    bool built_ = false;
};

}  // namespace engine
