"""The pack that the developer panel's content-pack test asks for: a clip with the labels it names."""

PACK_TEST_LABELS = ["EmotionsGame", "Hindi"]


def finish(module):
    clip = module.project.output.root / f"sounds/{module.name}/packtest.ogg"
    module.add_packed_file("devtools.packtest", clip, PACK_TEST_LABELS)
