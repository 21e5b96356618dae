#pragma once

namespace Engine::Platform {

// Tells the platform that a durable write has just been committed to a
// file. On a desktop the file system keeps it already, so this does
// nothing. In a browser the files live in memory and are copied to the
// page's IndexedDB here; a copy under way is followed by one more, so the
// last write always reaches it and a closed tab loses at most the write
// being copied.
void FilesCommitted();

} // namespace Engine::Platform
