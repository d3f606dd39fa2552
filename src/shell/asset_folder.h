#pragma once
// Every asset path of the client is relative to the folder it is started in
// ("assets/Graphics/...", "assets/Drevin World"). Started where no "assets"
// folder lies, each loader would name its own missing file; start-up asks
// once instead, before the first of them runs.

// True when the working folder holds a folder "assets". Otherwise false,
// with one line on stderr naming the working folder and the folder expected
// in it: "Cannot start: no assets folder in '<folder>' (expected
// '<folder>/assets')".
bool FindAssetFolder();
