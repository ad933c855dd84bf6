#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/common/Dial.h"

// Two groups of things stand side by side, and the child picks the sign that belongs between them.
// On the top level the child first counts each group on its dial.
class NumbersComparisonManager final : public BaseSessionedGameManager {
public:
    enum class ComparisonType { GreaterThan, Equal, LessThan };

    static constexpr int COUNTING_DIFFICULTY = 3;
    static constexpr int MAX_COUNT = 9;

    struct ObjectsGroup {
        std::vector<Picture> sprites;
    };

    struct Side {
        Ref<Object> objects;  // Rows of picture slots.
        Ref<Dial> dial;
        int count = 0;
    };

    struct Relation {
        std::string symbol;
        AudioClip audio;
        Ref<Button> button = {};
    };

    Side left;
    Side right;
    std::array<Relation, 3> relations;  // In the order of ComparisonType.
    std::vector<ObjectsGroup> objectsGroups;
    AudioClip introClip1;
    AudioClip introClip2;
    Color ACTIVE_COLOR;
    Color DEFAULT_COLOR;
    Vec2 imagesSize{};

    bool IsCountingLevel() const { return gm->difficulty == COUNTING_DIFFICULTY; }
    void ButtonClicked(ComparisonType type);

private:
    void Setup() override;
    void StartGame() override { StartRoutine(StartGameRoutine()); }
    void StartNewSession() override;
    void EndSession() override;

    Routine StartGameRoutine();
    void GenerateRandomNumbersPairForComparison();
    void PrepareDial(const Side& side);
    void SetSpritesForTheSide(const Side& side, const Picture& sprite) const;
    void DialUpdate(Dial& dial);
    Routine CheckDialsAnswers(Dial::Side changed);
    void OnWrongRelation();
    Routine EndSessionRoutine();

    bool IsDialsCompleted() const { return left.dial->IsBlocked() && right.dial->IsBlocked(); }
    ComparisonType GetSetsRightComparison() const;
    const Relation& RightRelation() const { return relations[static_cast<int>(GetSetsRightComparison())]; }
    void SetButtonsInteraction(bool interactable);
    void AnimateButtons(const std::string& name, bool state);

    RoutineHandle checkDialsAnswersRoutine;
    bool answerCooldown = false;
    bool playerInteracted = false;
};
