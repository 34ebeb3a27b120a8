// SPDX-License-Identifier: GPL-3.0-or-later
// Mission objects and what is left after a death. All are keyed 32 x 32 pictures laid over a
// floor cell. Objects a marine can carry sit in the cell's lower right, where they still show
// beside the marine drawn over them.
#pragma once

#include <QImage>

namespace vaskorr::art {

QImage dataUnit();         // the MOK data unit, carriable
QImage toxins();           // a toxin canister, carriable
QImage archive();          // the archive, carriable
QImage console();          // a computer console
QImage dampingControls();  // the damping controls
QImage bloodStain();       // where a marine fell
QImage remains();          // the splatter of something just killed

// Part 1..3 of the control computer, laid west to east.
QImage controlComputer(int part);

// Part 1..4 of an air pump, a 2 x 2 block: north-west, north-east, south-west, south-east.
QImage airPump(int part);

// How far a cryogenic pod quarter is broken.
enum class PodDamage { Intact, Cracked, Shattered };

// Quarter 0..3 of the cryogenic pod, clockwise from north-west (NW, NE, SE, SW); each is the
// north-west quarter turned, so the pod is whole when the four lie as a 2 x 2 block.
QImage cryoQuarter(int quarter, PodDamage damage);

}  // namespace vaskorr::art
