#pragma once

#include "games/language/tracing/TracableLetterGroup.h"
#include "games/language/tracing/TracingManager.h"

// Letter and number tracing. The child picks a group from a menu and traces each of its figures once;
// every group played is a game of its own.
class LetterTracingManager final : public TracingManager {
public:
    bool numberGame = false;
    Ref<Object> groupSelections;
    std::vector<Ref<TracableLetterGroup>> groups;
    Ref<Object> letterHolder;
    Vec2 letterPosition{};
    Ref<Object> bottomLine;
    Ref<Object> restartCanvas;
    Ref<Button> restartBtn;
    Ref<Button> nextBtn;
    std::function<Object&()> balloonManagerTemplate;
    AudioClip startClip;
    AudioClip hintClip;  // Tells how to trace, with the first figure.

    void OnGroupSelected(TracableLetterGroup& group);
    void Restart() { StartRoutine(StartNextGroup(currentGroup)); }
    void Next();
    // A developer aid: lays every figure of every group on the paper at once.
    void SpawnAllLettersForTest();

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    std::string GetSubGroupId() const override { return currentGroup->groupId; }
    void StartNewSession() override;
    void SetCanPlay() override;
    Routine ShowRestartButton() override;

    void InitRandomLetter();
    void OnTracingCompleted();
    Routine StartNextGroup(Ref<TracableLetterGroup> group);
    void ReturnToMenu();

    Ref<TracableLetterGroup> currentGroup;
    bool hasGivenHint = false;
};
