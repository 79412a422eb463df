/*
 * Turns an object about the vertical axis towards a stored yaw, a little each frame, until its
 * time runs out.
 */
#include "game/creatures/figure/person_display.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

void PersonDisplay::LockDirection(Vec3 direction) {
    angles = ToEuler(LookRotation(direction)).y;
    // Renews the allowance to one second, whatever was left of the last turn.
    maxTime = 1;
}

void PersonDisplay::Face(float yaw) {
    // The target is set too, or a turn still under way would pull the object back to the old yaw.
    angles = yaw;
    object.SetEuler({0, yaw, 0});
}

void PersonDisplay::EachFrame() {
    if (maxTime <= 0) return;
    maxTime -= Time::Delta();
    object.SetEuler({0, LerpAngle(object.Euler().y, angles, speed * Time::Delta()), 0});
}
