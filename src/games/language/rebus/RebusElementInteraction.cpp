/*
 * Runs one slot of a rebus: it shows a random picture for its letter, fits it into the slot and
 * marks the slot while it is selected. All slots share one event. Selecting a slot raises it, the
 * other slots answer by deselecting themselves, and the RebusManager hears the same event to learn
 * where typed letters go.
 */
#include "games/language/rebus/RebusElementInteraction.h"

#include "engine/core/Runtime.h"

namespace {

struct ElementClicks {
    Event<RebusElementInteraction&> event;
};

}  // namespace

Event<RebusElementInteraction&>& RebusElementInteraction::OnElementClick() {
    return PerRun<ElementClicks>().event;
}

void RebusElementInteraction::OnEnabled() {
    OnElementClick().Add(this, &RebusElementInteraction::DeselectElement);
}

// Mirrors OnEnabled, so a slot that is hidden or removed is no longer called through the shared
// event.
void RebusElementInteraction::OnDisabled() {
    OnElementClick().Remove(this, &RebusElementInteraction::DeselectElement);
}

void RebusElementInteraction::Init(const RebusManager::PicturesLetterCouple& couple) {
    // The couple needs at least one picture, since the lookup by index below throws when the list
    // is empty.
    pictureIndex = couple.GetRandomSprite();
    imageComponent->picture = couple.pictures.at(pictureIndex);
    Log::Info("RebusElementInteraction picture {} ({}) for {}", imageComponent->picture.Name(), pictureIndex,
              couple.letter);
    SetLetter("");
    targetLetter = couple.letter;
    objectCouple = couple;
    // Taken before the first fitting changes the size, so that a later picture is fitted to the
    // whole box and not to what the last one left of it.
    imageInitialSize = imageComponent->object().size;
    ProperlyScalePicture();
}

void RebusElementInteraction::ProperlyScalePicture() {
    const Vec2 picture = imageComponent->picture.PixelSize();
    // Without a usable size there is no ratio, and dividing by zero would spoil the slot's size.
    if (picture.x <= 0 || picture.y <= 0) return;
    Object& image = imageComponent->object();
    // The longer side fills the box and the other shrinks in proportion: in an 80 by 80 box, a 200
    // by 100 picture becomes 80 by 40.
    image.size = picture.x >= picture.y
                     ? Vec2{imageInitialSize.x, imageInitialSize.y * picture.y / picture.x}
                     : Vec2{imageInitialSize.x * picture.x / picture.y, imageInitialSize.y};
}

void RebusElementInteraction::SelectElement() {
    OnElementClick().Raise(*this);
    isSelected = true;
    SetLetterBgColor(yellowColor);
}

void RebusElementInteraction::DeselectElement(RebusElementInteraction& element) {
    // The slot that raised the event hears it as well and must not deselect itself.
    if (&element == this) return;
    isSelected = false;
    SetLetterBgColor(Colors::WHITE);
}

void RebusElementInteraction::SetLetterBgColor(Color color) {
    Object* field = textComponent->object().Parent();
    if (auto* background = field ? field->Find<Shape>() : nullptr) background->color = color;
}

void RebusElementInteraction::ChangePicture() {
    if (objectCouple.pictures.empty()) return;
    // Wraps round to the first picture: with three, index 2 is followed by 0.
    pictureIndex = (pictureIndex + 1) % static_cast<int>(objectCouple.pictures.size());
    imageComponent->picture = objectCouple.pictures[pictureIndex];
    ProperlyScalePicture();
}
