#pragma once
// How the allocator hands freed memory back to the system.

// Hands back to the system the freed memory the allocator still holds, in
// every thread's heap: after the image sheets are textures, the freed blocks
// of the threads that decoded them - pixels that would otherwise wait for a
// later use that never comes. The allocator keeps its own thresholds for
// when it maps and returns blocks; fixing them for the whole run would map
// and unmap the graphics driver's large per-draw buffers on every frame.
void ReturnFreedMemory();
