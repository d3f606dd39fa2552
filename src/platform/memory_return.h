#pragma once
// How the allocator hands freed memory back to the system.

// From now on every large block comes straight from the system and goes
// straight back when it is freed. The allocator would otherwise raise that
// limit as big blocks come and go, and keep the freed blocks of the threads
// that decoded the image sheets - hundreds of megabytes of pixels that are
// textures by then - for a later use that never comes.
void ReturnLargeBlocksWhenFreed();
