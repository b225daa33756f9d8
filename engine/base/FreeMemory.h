// Giving memory that the process has freed back to the system, so that it no longer counts as the process's own.
#pragma once

namespace kx {

/// Blocks past a quarter of a megabyte are mapped on their own, and unmapped when they are freed. Once, at start.
void giveLargeBlocksBack();

/// Gives back the free pages inside the heap. A few milliseconds: for moments when much has just been freed, such as a
/// change of scene.
void giveFreePagesBack();

}  // namespace kx
