#pragma once
/// Memory: asks the C allocator to give back what a run no longer holds. Pictures and sounds are
/// large, come and go with the scenes, and are decoded on other threads than the ones that free
/// them; without this their room would stay in the allocator's heaps long after they are gone.

namespace engine {

/// Blocks of a megabyte or more get mappings of their own, returned to the system when freed.
void KeepLargeBlocksApart();
/// What the heaps hold free goes back to the system.
void ReturnFreedMemory();

} // namespace engine
