#pragma once

namespace quillaby {

class Resources;

/// The tables of sounds and pieces, and the music player.
void DescribeCatalogues(Resources& resources);

}  // namespace quillaby
