// The in-world ad boards and the audio ads as the start-up scene holds them, each manager with its networks.
#pragma once

class Object;

Object& AddAdCanvasHelper(Object& parent);
Object& AddAdAudioHelper(Object& parent);
