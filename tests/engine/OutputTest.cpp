// What the engine draws and sounds.
#include <atomic>
#include <set>
#include <thread>

#include "engine/anim/Curve.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Compositor.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Mask.h"
#include "engine/draw/RasterCache.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/Stage.h"
#include "framework/kit/Kit.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using OutputTest = EngineTest;

TEST_F(OutputTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsRedrawingAll) {
    Kit::Backdrop(root, Picture("meadow/morning"));
    // The mask on the panel clips the cow, so the redrawn areas have to be right for masked
    // children too.
    Object& panel = Kit::Panel(root, "panel", {.size = {120, 90}});
    panel.Add<Mask>(10.0f);
    Object& cow = Kit::Image(panel, Picture("emoji/cow"), {.size = {60, 60}}).object();
    Text& label = Kit::Label(root, "Moo", {}, {.size = 30});

    const Raster screen(1280, 720);
    Compositor compositor;
    // Steps the scene, repaints what changed on `screen`, and answers the rectangles that were
    // repainted.
    const auto draw = [&] {
        Step();
        return compositor.Update(screen.Surface(), Scenes().screenSize, CollectDrawItems(true));
    };
    // The first call paints the whole scene. The second finds nothing changed and must repaint
    // nothing.
    draw();
    EXPECT_TRUE(draw().empty());

    // The changes build on one another: the cow is still turned when the label is moved across it,
    // so their order matters.
    const std::function<void()> changes[] = {
        [&] {
            cow.position = {50, 35};
        },
        [&] { cow.rotation = 30; },
        [&] {
            label.object().position = {50, 40};
        },  // Across the turned cow, which holds still.
        [&] { label.text = "Ammuu"; },
        [&] { label.object().order = -1; },
        [&] { cow.grey = true; },
        [&] { panel.alpha = 0.5f; },
        [&] { panel.SetActive(false); },
    };
    for (const auto& change : changes) {
        change();
        const std::vector<Rect> redrawn = draw();
        // Has to stop the test, because front() on an empty vector is undefined.
        ASSERT_FALSE(redrawn.empty());
        // Half the screen's width is the limit, so repainting everything would fail although the
        // picture came out right.
        EXPECT_LT(redrawn.front().Size().x, 640);
        const auto kept = Texture::FromRaster(screen), fresh = TakeScreenshot();
        // The three colour differences together must stay below 24, which allows for small
        // rounding differences along soft edges.
        const auto isClose = [](::Pixel a, ::Pixel b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
        };
        // `change` refers into the array, so the subtraction gives its index.
        EXPECT_TRUE(std::ranges::equal(kept->Pixels(), fresh->Pixels(), isClose))
            << "change " << &change - changes;
    }
}

// An eased breath barely moves at its turns; taking that for holding still rasterised the picture twice
// a breath.
TEST_F(OutputTest, APictureThatBreathesKeepsTheScaleItWasFirstRasterisedAt) {
    std::vector<DrawItem> items;
    const Painter painter(items, {}, 1, false, {});
    // Goes from 1 to 1.02 and back, so the size asked for swings between 500 and 510.
    const Curve breath{1, 1.02f, 1};
    constexpr int BREATH_FRAMES = 156;
    RasterScale scale;
    std::set<float> chosen;
    for (int frame = 0; frame < 4 * BREATH_FRAMES; ++frame) {
        const float t = static_cast<float>(frame % BREATH_FRAMES) / BREATH_FRAMES;
        chosen.insert(scale.For(painter, 500 * breath.Evaluate(t)));
    }
    // One value over four breaths means that the picture was not rasterised again, neither at the
    // turns nor at the peak.
    EXPECT_THAT(chosen, ElementsAre(500));
    for (int frame = 0; frame < 10; ++frame) scale.For(painter, 600);
    EXPECT_EQ(scale.For(painter, 600), 600) << "one that comes to rest is rasterised at its own scale";
}

// What was prefetched and then shown had stayed counted as waiting, so that a scene stopped
// prefetching after its first 40 MB.
TEST_F(OutputTest, PrefetchingGoesOnForPicturesThatHaveBeenShown) {
    RasterCache cache;
    const Picture picture("emoji/cow");
    // Fifteen pictures come to about 60 MB, well past the 40 MB that may wait. The later ones are
    // accepted only if those already shown have stopped counting.
    for (int size = 1000; size < 1015; ++size) {  // 4 MB each.
        ASSERT_TRUE(cache.Prefetch(picture, size, size, Colors::WHITE)) << size;
        // Fetching the picture is what ends its waiting.
        EXPECT_TRUE(cache.Get(picture, size, size, Colors::WHITE, false));
    }
}

// The cache is emptied a little after a scene begins, and had dropped what that scene was prefetching.
TEST_F(OutputTest, ReleasingKeepsWhatWasPrefetchedSinceTheSceneBegan) {
    RasterCache cache;
    const Picture picture("emoji/cow");
    // Each size is an entry of its own, so the loop goes on adding until Prefetch refuses for want
    // of room.
    const auto fill = [&](int size) {  // Prefetches until as much as may wait is waiting.
        while (cache.Prefetch(picture, size, size, Colors::WHITE)) ++size;
    };
    fill(1000);  // The scene that ends.
    // Moves the clock on, so that `begun` is later than the old scene's entries.
    Step();
    const float begun = Time::Now();
    cache.ReleaseUnused(begun);
    EXPECT_TRUE(cache.Prefetch(picture, 2000, 2000, Colors::WHITE)) << "the old scene's are let go";
    // Starts at 2001 because the 2000 picture is already waiting.
    fill(2001);
    // The same moment again: what was added since must stay, so the cache remains full and refuses
    // the next picture.
    cache.ReleaseUnused(begun);
    EXPECT_FALSE(cache.Prefetch(picture, 3000, 3000, Colors::WHITE)) << "the new scene's are kept";
}

TEST_F(OutputTest, TextShrinksToFitAndReportsWhatItCannotShow) {
    Text& text = Kit::Label(root, "Elephant", {.size = {30, 12}});
    // The preferred width takes no account of the box, while the block is measured after
    // shrinking. The extra 0.1 allows for rounding.
    EXPECT_GT(text.PreferredSize().x, 30);
    EXPECT_LE(text.BlockRect().Size().x, 30.1f);
    text.text = "Hippopotamuses everywhere and nowhere";
    // Each text needs a step of its own, or the next would replace it before it was laid out and
    // reported.
    Step();
    text.text = "象";
    Step();
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("overflows"), HasSubstr("missing glyph")));
}

// A colour that markup gives to part of a text is drawn; the rest keeps the style's colour.
TEST_F(OutputTest, MarkupColoursThePartsOfATextItNames) {
    const Color blue = Color::Hex(0x3D9BFF), red = Color::Hex(0xFF0000);
    Text& text = Kit::Label(root, "W<span foreground=\"#FF0000\">W</span>", {.size = {200, 60}},
                            {.size = 40, .color = blue, .markup = true});
    Step();
    const auto screen = TakeScreenshot();
    // Counts exact matches in one half of the screen. The text is centred, which puts one W in
    // each half, and blended edge pixels match neither colour.
    const auto count = [&](Color wanted, bool left) {
        int found = 0;
        for (int y = 0; y < screen->Height(); ++y) {
            for (int x = 0; x < screen->Width(); ++x) {
                if ((x < screen->Width() / 2) == left && screen->At(x, y) == Pixel::From(wanted)) ++found;
            }
        }
        return found;
    };
    EXPECT_GT(count(blue, true), 100);
    EXPECT_GT(count(red, false), 100) << "the span is drawn in its own colour";
    // Neither colour may spill over to the other letter.
    EXPECT_EQ(count(red, true) + count(blue, false), 0);
    EXPECT_THAT(text.SpanColors(), ElementsAre(red));
}

// Things set into a text, such as a picture in a gap, find their place from its character cells.
TEST_F(OutputTest, CharacterCellsFollowTheLinesAtAnySpacingAndAGlueRunStaysOnOneLine) {
    Text& text = Kit::Label(root, "ab\ncd", {}, {.size = 10});
    // The line break takes up index 2, so 3 is the 'c'.
    const Rect a = text.CharacterRect(0), b = text.CharacterRect(1), c = text.CharacterRect(3);
    EXPECT_NEAR(a.max.x, b.min.x, 0.01f);
    // Heights count upwards, so the lower line has the smaller value.
    EXPECT_NEAR(a.min.y - c.min.y, a.Size().y, 0.01f) << "the second line lies one line lower";
    const float block = text.BlockRect().Size().y;

    // The spacing belongs to the cells: at 2 they are twice as high, and the lines and the whole
    // block grow with them.
    text.style.lineSpacing = 2;
    const Rect wideA = text.CharacterRect(0), wideC = text.CharacterRect(3);
    EXPECT_NEAR(wideA.Size().y, 2 * a.Size().y, 0.01f);
    EXPECT_NEAR(wideA.min.y - wideC.min.y, 2 * a.Size().y, 0.01f);
    EXPECT_NEAR(text.BlockRect().Size().y, 2 * block, 0.01f);

    // However narrow the box, a run of no-break spaces is never split between lines.
    const std::string glue = "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0";
    const std::string words = "one two three" + glue + "four five six seven";
    for (const float width : {30.0f, 45.0f, 60.0f, 80.0f}) {
        // With a minimum scale of 1 the text cannot shrink to fit, so it is forced to wrap.
        Text& wrapped = Kit::Label(root, words, {.size = {width, 0}}, {.size = 10, .minScale = 1});
        const int first = static_cast<int>(words.find(glue));
        const Rect start = wrapped.CharacterRect(first);
        // Positions count bytes. A no-break space takes two, so the six fill 12, and the last one
        // begins at 12 - 2 = 10.
        const Rect end = wrapped.CharacterRect(first + static_cast<int>(glue.size()) - 2);
        EXPECT_NEAR(start.min.y, end.min.y, 0.01f) << width;
        // From the first space to the last there are six cells, so the run must measure more than
        // five if it was laid side by side.
        EXPECT_GT(end.max.x - start.min.x, 5 * (end.max.x - end.min.x)) << width;
        EXPECT_GT(wrapped.BlockRect().Size().y, 1.5f * a.Size().y) << "the words wrap around it at " << width;
    }
    log.TakeProblems();
}

TEST_F(OutputTest, IndianScriptsAreShapedIntoConjuncts) {
    // Each pair is a conjunct, and the same letters kept apart by a zero-width non-joiner.
    const std::pair<const char*, const char*> cases[] = {
        {"क्ष", "क्\u200Cष"}, {"ક્ષ", "ક્\u200Cષ"}, {"ಕ್ಷ", "ಕ್\u200Cಷ"}, {"ਪ੍ਰ", "ਪ੍\u200Cਰ"}, {"ஸ்ரீ", "ஸ்\u200Cரீ"}};
    // The natural width, measured without a box, so neither wrapping nor shrinking can blur the
    // comparison.
    const auto width = [&](const char* text) { return Kit::Label(root, text, {}).PreferredSize().x; };
    // A conjunct merges letters and must be clearly narrower, by more than 5 percent, than the
    // same letters kept apart.
    for (const auto& [joined, apart] : cases) EXPECT_LT(width(joined), 0.95f * width(apart)) << joined;
    Step();
}

// Back at the menu the fonts are let go of, while the texts that it shows keep their layouts.
TEST_F(OutputTest, TextLooksTheSameOnceTheFontsAreLetGoOf) {
    Text& kept = Kit::Label(root, "Kuvo க்ஷ", {.at = {0, 40}}, {.size = 30});
    Text& remade = Kit::Label(root, "Moo", {.at = {0, -40}}, {.size = 30, .bold = false});
    Kit::Image(root, Picture("emoji/cow"), {.at = {120, 0}, .size = {60, 60}});
    Step();
    const auto before = TakeScreenshot();
    // "Kuvo " fills positions 0 to 4, so this is the first cell of the Tamil part.
    const Rect cell = kept.CharacterRect(5);

    Assets::ReleaseUnused(Time::Now());
    // Changing the text and stepping makes a new layout. Going back to "Moo" then lays it out with
    // fonts loaded after the release, while `kept` still has its old layout.
    remade.text = "Baa";
    Step();
    remade.text = "Moo";
    Step();
    EXPECT_NEAR(kept.CharacterRect(5).min.x, cell.min.x, 0.01f);
    EXPECT_NEAR(kept.CharacterRect(5).max.x, cell.max.x, 0.01f);
    // Compared exactly, since the same text at the same size has to give the same pixels.
    EXPECT_TRUE(std::ranges::equal(before->Pixels(), TakeScreenshot()->Pixels()));
}

// Text is shaped on the thread that rasterises pictures and on others, while the main thread shapes its
// own and lets go of its fonts as scenes end: no thread's fonts are pulled from under another's feet.
TEST_F(OutputTest, FontsAreLetGoOfWhileOtherThreadsLayOutText) {
    // Several scripts, so that the threads need different fonts at the same time.
    const std::vector<std::string> texts = {"Kuvo",   "क्षत्रिय", "ಕನ್ನಡ",    "தமிழ்",
                                            "ગુજરાતી", "ਪੰਜਾਬੀ",  "Україна", "Łódź"};
    // Declared before the threads, as are the texts, because a jthread joins when it is destroyed
    // and must not outlive what it reads.
    std::atomic<bool> done = false;
    std::vector<std::jthread> others;
    for (int thread = 0; thread < 2; ++thread) {
        others.emplace_back([&, thread] {
            for (int i = 0; !done; ++i) {
                // Offsetting by `thread` starts the two on different texts, and sizes run from 9
                // to 15.
                const TextLayout layout(
                    {.text = texts[(i + thread) % texts.size()], .fontSize = 9.0f + i % 7});
                if (i % 5 == 0) Fonts::ReleaseUnused();
            }
        });
    }
    RasterCache pictures;
    // The variable allows a longer run than the usual 60 rounds.
    const int rounds = std::getenv("KUVO_FONT_ROUNDS") ? std::atoi(std::getenv("KUVO_FONT_ROUNDS")) : 60;
    for (int round = 0; round < rounds; ++round) {
        for (const char* name : {"money/tile", "chests/tile", "plates/tile", "numbershand/tile"}) {
            // The size grows with the round, so a picture from an earlier round cannot be reused
            // and there is fresh work each time.
            pictures.Prefetch(Picture(name), 64 + round, 64 + round, Colors::WHITE);
        }
        for (const std::string& text : texts) {
            // The round's number makes each text new, so that it has to be shaped again.
            const TextLayout layout(
                {.text = text + std::to_string(round), .fontSize = 9, .bold = round % 2 == 0});
        }
        Fonts::ReleaseUnused();
        pictures.ReleaseUnused(Time::Now());
    }
    // Has to be set before the function ends, or joining the threads would wait forever.
    done = true;
    Step();
    EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
}

TEST_F(OutputTest, ATextureKeepsItsPixelsThroughAPngWithRowZeroAtTheBottom) {
    const ::Pixel red{255, 0, 0, 255};
    Texture texture(2, 2, {0, 0, 255, 255});
    // Colours row zero red and leaves the other row blue, so a flip on the way through the PNG
    // would be noticed.
    texture.At(0, 0) = texture.At(1, 0) = red;
    const auto decoded = Texture::Decode(texture.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), texture.Pixels()));
    // A PNG cut off after 30 bytes must give no texture, not a damaged one.
    EXPECT_FALSE(Texture::Decode(texture.EncodePng().substr(0, 30)));

    Kit::Image(root, Picture(decoded, "flag"), {.size = {200, 200}});
    // The point lies in the lower half of the picture, so finding red there shows that row zero is
    // drawn at the bottom.
    EXPECT_GT(TakeScreenshot()->At(640, 170).r, 240);
}

TEST_F(OutputTest, ASourcesClockFollowsGameTimeWithNoDevice) {
    // 8000 samples at 8000 a second make one second of sound, which lasts two at the tempo set
    // below.
    auto& source = root.Add<AudioSource>(
        AudioClip(std::make_shared<Samples>(Samples{std::vector<float>(8000), 8000}), "second"));
    source.tempo = 0.5f;
    source.mute = true;
    source.Play();
    Wait(1);
    source.Pause();
    Wait(5);
    source.UnPause();
    // One second at half tempo is half a second of the clip; the five seconds of pause must add
    // nothing.
    EXPECT_NEAR(source.Position(), 0.5f, 0.02f);
    // Brings the playing time to 1.9 of the 2 seconds, and the next wait to 2.1, so the end is
    // caught from both sides.
    Wait(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(OutputTest, SlowSpeechLastsLongerAtTheSamePitch) {
    constexpr int HERTZ = 220;
    Samples tone{std::vector<float>(16000), 16000};
    for (int i = 0; i < 16000; ++i)
        tone.values[i] = 0.5f * std::sin(2 * PI * HERTZ * static_cast<float>(i) / 16000);
    Audio().ConnectOutput();
    Audio().Play(AudioClip(std::make_shared<Samples>(tone), "tone"), {.tempo = 0.8f});

    int cycles = 0;
    float last = 0;
    // Room for one frame of output, with the channels' samples interleaved.
    std::vector<float> out(AudioEffect::RATE / 60 * AudioEffect::CHANNELS);
    // Two seconds, which is longer than the 1 / 0.8 = 1.25 that the slowed tone lasts.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        Audio().Mix(out);
        // Counts each rise through 0.2, one per cycle. The threshold lies above zero so that faint
        // noise or silence is not counted, and below the tone's height of 0.5.
        for (const float sample : out) cycles += std::exchange(last, sample) < 0.2f && sample >= 0.2f;
    }
    // The same pitch for 1.25 seconds is 220 / 0.8 = 275 cycles. Slowing by lowering the pitch
    // would leave 220, well outside the tolerance.
    EXPECT_NEAR(cycles, HERTZ / 0.8, 10);
}

}  // namespace
