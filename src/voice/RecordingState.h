/*
 * Names the states between which the voice recorder moves.
 */
#pragma once

enum class RecordingState { None, ReadyToPlayAudio, Recording, Playing, Blocked };
