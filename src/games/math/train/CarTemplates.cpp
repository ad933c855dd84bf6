/*
 * Describes the cars of each train and hands them to the controller as templates. Car() wraps a
 * look in a function that the controller calls once for every car it places, so one template
 * serves many cars. Each build adds the body and wheels, and for a car with a doorway also the
 * drop zone, number and doors that TrainCar refers to. The flags set beside the templates choose
 * the controller's layout, so templates and flags must be changed together.
 */
#include "games/math/train/CarTemplates.h"

#include "engine/draw/Mask.h"
#include "framework/feedback/FeedbackScene.h"
#include "framework/kit/Kit.h"

namespace Kuvo::Game::Train::CarTemplates {
namespace {

constexpr float PIXELS_PER_UNIT = 4;
constexpr float WHEEL_RADIUS = 10;
constexpr float DOORWAY_Y = 42.5f;
constexpr float DOORWAY_SIDE = 40;
constexpr std::array WAGON_COLORS{Palette::NUMBERS, Palette::WORLD, Palette::LOGIC, Palette::LETTERS,
                                  Palette::ART};

// Wheels and doorway are x offsets from the car's middle. A doorway of 0 is one in the middle;
// only an absent value means none, and then the car's references to doors, number and drop zone
// stay unset.
struct CarLook {
    Picture body;
    std::vector<float> wheels;
    std::optional<float> doorway = {};
    Picture trim = {};  // With one, the body is painted a colour of its own beneath it.
};

// Turns its object as a wheel would that had rolled to where it is.
class Wheel final : public Component {
    // Dividing by the radius converted to radians gives the angle in degrees: 62.8 units of travel
    // make a full turn of 360. World position is used because the car stands still within its
    // holder while the holder moves.
    void LateUpdate() override { object().rotation = -object().WorldPosition().x / Radians(WHEEL_RADIUS); }
};

void AddLook(Object& car, const CarLook& look) {
    const Placement body{.size = look.body.PixelSize() / PIXELS_PER_UNIT, .pivot = Anchor::BOTTOM};
    // The car must already be a child of the train, as its place picks the paint. With the steam
    // engine at index 0, the first wagon takes the second colour, and index 5 starts again with
    // the first.
    const Color paint = look.trim ? WAGON_COLORS[car.SiblingIndex() % WAGON_COLORS.size()] : Colors::WHITE;
    Kit::Image(car, look.body, body, paint);
    if (look.trim) Kit::Image(car, look.trim, body);
    for (const float x : look.wheels) {
        Kit::Image(car, Picture("train/wheel"), {.at = {x, WHEEL_RADIUS}, .size = Vec2(2 * WHEEL_RADIUS)})
            .object()
            .Add<Wheel>();
    }
}

// The mask hides whatever slides out of the doorway. Each leaf is 20 wide and rests at 10 from the
// middle; open, it stands at 3.1 * 10 = 31, so its inner edge at 21 is just past the doorway's
// edge at 20.
Animator& AddDoors(Object& doorway) {
    Object& doors = doorway.AddChild("Doors", FILL);
    doors.Add<Mask>(5);
    auto& animator = doors.Add<Animator>();
    AnimationState& closed = animator.AddState("closed", 0.8f).OnBool("IsOpen", true, "open");
    AnimationState& open = animator.AddState("open", 0.6f).OnBool("IsOpen", false, "closed");
    for (const float x : {-DOORWAY_SIDE / 4, DOORWAY_SIDE / 4}) {
        Sprite& door = Kit::Image(doors, Picture("train/door"),
                                  {.at = {x, 0}, .size = {DOORWAY_SIDE / 2, DOORWAY_SIDE}});
        closed.To(Prop::X(door.object()), x);
        open.To(Prop::X(door.object()), 3.1f * x);
    }
    return animator;
}

void AddDoorway(TrainCar& car, float x) {
    Object& doorway = car.object().AddChild("Doorway", {.at = {x, DOORWAY_Y}, .size = Vec2(DOORWAY_SIDE)});
    doorway.Add<Collider>();
    car.dropZone = doorway.Add<DropZone>();
    // It hangs below the drop zone's object because the game looks for the text there when a tile
    // is dropped.
    car.number = Kit::Label(doorway, "", FILL, NUMBER_STYLE);
    car.numberAnimator = car.number->object().Add<Animator>();
    car.numberAnimator->AddState("rest").OnTrigger("DoAction", "jump");
    car.numberAnimator->AddState("jump", 0.7f)
        .Animate(Prop::Scale(car.number->object()), {1, 1.55f, 1})
        .Then("rest");
    car.doorsAnimator = AddDoors(doorway);
    AddStars(doorway, {}, 0.4f);
    // Between the wheels, where only the track's triggers can meet it.
    car.object().Add<Collider>(Collider::Box{{2, 8}});
}

// The width is worked out at once, since the controller spaces cars by it, and before the look is
// moved into the function that outlives this call.
CarTemplate Car(CarLook look) {
    const float width = look.body.PixelSize().x / PIXELS_PER_UNIT;
    return {width, [look = std::move(look)](Object& parent) -> TrainCar& {
                auto& car = parent.AddChild("Car").Add<TrainCar>();
                AddLook(car.object(), look);
                if (look.doorway) AddDoorway(car, *look.doorway);
                return car;
            }};
}

}  // namespace

void UseSteamTrain(TrainController& train) {
    // The engine has a doorway because this layout counts it as car number 1.
    train.firstCarTemplate = Car({Picture("train/engine"), {-15, 8, 31}, 17});
    train.middleCarTemplate = Car({Picture("train/wagon"), {-28, 28}, 0, Picture("train/wagon-windows")});
    train.lastCarTemplate = train.middleCarTemplate;
    train.carLength = train.middleCarTemplate.width;
    train.trainSpeed = 230;
}

void UseCoachTrain(TrainController& train) {
    const std::vector<float> bogies{-72, -49, 49, 72};
    train.isAllTrainNumbersInOneCar = true;
    // Neither end has a doorway, since this layout gives numbers to the coach sections alone.
    train.firstCarTemplate = Car({Picture("train/diesel"), bogies});
    train.middleCarTemplates = {Car({Picture("train/coach-left"), {-12, 11}, 0}),
                                Car({Picture("train/coach-middle"), {}, 0}),
                                Car({Picture("train/coach-right"), {-11, 12}, 0})};
    train.lastCarTemplate = Car({Picture("train/van"), bogies});
    train.carLength = train.middleCarTemplates[0].width;
    train.trainSpeed = 260;
}

void UseExpressTrain(TrainController& train) {
    train.isOddTrainCarsCase = true;
    // The nose counts as number 1 but has no doorway, so the numbers asked must start at 2 or
    // higher.
    train.firstCarTemplates = {Car({Picture("train/express-nose"), {-36, 26, 49}})};
    train.middleCarTemplates = {Car({Picture("train/express-car"), {-27, 27}, 0})};
    train.lastCarTemplates = {Car({Picture("train/express-tail"), {-49, -26, 36}})};
    train.carLength = train.middleCarTemplates[0].width;
    train.trainSpeed = 380;
}

void AddKuvoEngine(Object& parent) {
    AddLook(parent, {Picture("train/kuvo-engine"), {-22, 6, 36}});
}

}  // namespace Kuvo::Game::Train::CarTemplates
