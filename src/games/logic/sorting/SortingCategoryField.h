#pragma once

#include "engine/Game.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Collider.h"
#include "framework/feedback/StarsCelebration.h"

// One of the two fields that things are sorted into. Its tag is its kind: "Redundant" while empty,
// then that of the first thing placed in it. It takes a thing of its kind that is let go over its area
// into the next of its three places, and refuses one of the other kind, or one of the kind that the
// other field holds, as a mistake.
class SortingCategoryField final : public Component {
public:
    static constexpr const char* EMPTY_TAG = "Redundant";
    static constexpr int PLACES = 3;
    // Raised when a field holds three things; the game answers whether the round is won.
    using ObjectAdded = Event<>;
    static inline ObjectAdded CheckWinCondition;

    Ref<SortingCategoryField> anotherCategoryField;
    Ref<Collider> area;
    std::array<Ref<Object>, PLACES> positions;  // Each with an animator: "ObjectJump", "Bounce".
    std::array<Ref<StarsCelebration>, PLACES> stars;
    // A faint picture in each place, unseen until the field has its kind, then that of its first thing in
    // every place still empty: the field shows what it takes.
    std::array<Ref<Sprite>, PLACES> hints;
    std::vector<Ref<Object>> objects;  // In the order placed.

    bool IsFull() const { return std::ssize(objects) == PLACES; }
    void ObjectDrop(Object& dropped);
    // Counts a thing into the field, once.
    void AddObject(Object& placed);
    void ResetState();
    void ShowStars();
    void ObjectsJump();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override {
        object().tag = EMPTY_TAG;
        ShowHints();
    }

    bool IsOver(Object& dropped) const;
    void Place(Object& dropped);
    void ShowHints();
    void SendBack(Object& refused);

    Picture kindPicture;  // The first thing's, once the field has its kind.
};
