/*
 * Lets the tests of the picture games aim at the paper in the active scene and read back what is
 * on it, as the texture shown there and as the files exported to the pictures folder. The helpers
 * look up the object named "Paper" anew on each call, so they need an active scene that has one.
 */
#pragma once

#include <fstream>

#include "games/creative/common/Pixels.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ScriptedDesktop.h"
#include "support/PlayTest.h"

// Plays one of the two picture games.
class StudioTest : public PlayTest {
protected:
    using Path = std::filesystem::path;

    // The window pixel over a point of the paper, which counts from its middle in hundreds of its pixels.
    static Vec2 OnPaper(Vec2 local) {
        const Object& paper = *Scenes().Active().root.FindChild("Paper");
        // Applied from right to left: paper to world first, then world to screen through the
        // camera of the paper's own scene.
        return paper.GetScene().camera.ToScreen() * (paper.ToWorld() * local);
    }

    static const Texture& Shown() {
        return *Scenes().Active().root.FindChild("Paper")->Get<Sprite>().picture.GetTexture();
    }

    static Pixel PixelAt(const Texture& texture, Vec2 local) {
        const auto [x, y] = Pixels::At(local, texture);
        return texture.At(x, y);
    }

    static bool Same(const Texture& a, const Texture& b) {
        return std::ranges::equal(a.Pixels(), b.Pixels());
    }

    // Sorted by name.
    static std::vector<Path> FilesIn(const Path& folder, std::string_view ending = "") {
        std::vector<Path> files;
        // With an error code, a folder that is not there throws nothing and gives an empty list.
        std::error_code missing;
        for (const Path& file : std::filesystem::directory_iterator(folder, missing)) {
            if (file.string().ends_with(ending)) files.push_back(file);
        }
        // The order of a directory listing is unspecified, so tests can index the files only after
        // this.
        std::ranges::sort(files);
        return files;
    }

    static std::vector<Path> Exports() {
        return FilesIn(Platform::Current().desktop->PicturesFolder() / "KuvoDraws");
    }

    static int CountTargets(const std::string& name) {
        return static_cast<int>(std::ranges::count(Sight::Take().targets, name, &Seen::name));
    }
};
