// Anchor of the velmora_game library, so that it links while its folders are still filling up.
namespace velmora_game_anchor
{
int Anchor()
{
    return 0;
}
} // namespace velmora_game_anchor
