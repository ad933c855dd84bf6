#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/drag/DragAndDrop.h"
#include "framework/ui/PlayAudioClipOnClick.h"
#include "games/world/hidden/ChristmasGameHiddenObject.h"

namespace Kuvo::Game::Hidden {

// Hidden objects: five things hide in a room of drawers, doors and boxes, and a sidebar shows them
// in grey. A tapped place that holds one opens and lets it slide out; dragged onto its picture, the
// picture takes its colours. One round, which ends with the fifth. Shortly after the third or the
// fourth find, someone knocks at the window. Mistakes are drops on another thing's picture; they are
// counted and name nothing.
class ChristmasGameManager final : public BaseSessionedGameManager {
public:
    static constexpr int OBJECTS_TO_FIND = 5;

    AudioClip santaKnockingClip;
    Ref<Object> santa;  // Optional: the figure that comes with the knock.
    AudioClip highlightAudioClip;
    Ref<Animator> sidebar;  // "DoAction" on each picture makes it hop.
    // In sidebar order; each has a Sprite, an Animator, a Collider and a DropZone.
    std::vector<Ref<Object>> sidebarObjectHolders;
    std::vector<Ref<ChristmasGameHiddenObject>> hiddenObjectHolders;
    std::vector<Ref<PlayAudioClipOnClick>> soundPlayingObjects;
    float sideBarObjectMaxSize = 2;
    std::vector<HiddenObjectData> objectData;  // At least as many as there are sidebar pictures.
    std::vector<Ref<Object>> guideHand;        // None, or at least two.

    void OnObjectFound(DragAndDrop& dad, DropZone& dz);
    void OnSidebarClick(Ref<Object> go);
    void ToggleInteractableObjects(bool enabled);

    // For tests and the developer panel: the places that hold a thing, in sidebar order.
    const std::vector<Ref<ChristmasGameHiddenObject>>& ActiveHidingPlaces() const {
        return activeHidingPlaces;
    }
    int SantaRound() const { return santaRound; }
    int FoundCount() const { return foundCounter; }
    bool IsHighlighting() const { return isHighlighting; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void EndGame() override;
    void OnDestroyed() override;

    // Hides a thing for each sidebar picture; false when the room cannot hide them all.
    bool Distribute();
    void HideDistributedObjects();
    Ref<ChristmasGameHiddenObject> GetHidingPlace(const HiddenObjectData& hod) const;
    Routine HighlightSidebarObjects();
    Routine HighlightSingleSidebarObject(Ref<Object> sidebarObject, AudioClip clip, bool keepColor,
                                         float extraDelay);
    Routine ShowSanta();
    Routine GuideHand(int i, float delayTime);
    void PlayTutorial();
    void OnWrongDrop() { OnIncorrectAnswer(); }

    std::map<Object*, HiddenObjectData*> sidebarObjToHiddenObj;
    std::vector<HiddenObjectData*> remainingObjects;
    std::vector<Ref<ChristmasGameHiddenObject>> remainingHidingPlaces;
    std::vector<Ref<ChristmasGameHiddenObject>> activeHidingPlaces;
    int foundCounter = 0;
    int santaRound = 0;
    bool isHighlighting = false;
    RoutineHandle highlightRoutine;
    bool guideHandActive = false;
};

}  // namespace Kuvo::Game::Hidden
