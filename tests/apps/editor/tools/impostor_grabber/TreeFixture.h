#pragma once

#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/Ptr.h>

#include <QString>

// A small tree for the impostor pipeline: a trunk and two crossed leaf cards, alpha-tested to round
// crowns, each card's two sides in their own colour: red towards +Y, blue towards -Y, green towards
// +X, yellow towards -X.

// Writes the mesh, its materials and the leaves' texture into a data folder (root ends with '/').
bool writeTreeFiles(const QString &root);
// The tree as a detached static mesh (the engine's data path must be the folder written to); null
// when its mesh cannot be read.
Orvanta::Ptr<Orvanta::ObjectMeshStatic> makeTree();
