/*
 * Hands out the program's embedded SVG pictures: 26 toolbar pictures at 16x16, two tree pictures
 * at 16x15, and the window icon.
 */
#include "ui/Pictures.h"

#include "CarriedPictures.h"

platform::ImageList toolbarPictures()
{
    // The order here is the index that ToolbarEntry::picture uses, so picture 8 is the delete
    // drawing.
    return { 16, 16,
        { toolbar_00_add_note_svg, toolbar_01_new_category_svg, toolbar_02_save_svg, toolbar_03_open_svg,
            toolbar_04_cut_svg, toolbar_05_paste_svg, toolbar_06_copy_svg, toolbar_07_find_svg, toolbar_08_delete_svg,
            toolbar_09_undo_svg, toolbar_10_redo_svg, toolbar_11_print_svg, toolbar_12_page_svg, toolbar_13_move_up_svg,
            toolbar_14_move_down_svg, toolbar_15_rename_svg, toolbar_16_information_svg, toolbar_17_help_svg,
            toolbar_18_list_svg, toolbar_19_favourite_svg, toolbar_20_lock_svg, toolbar_21_home_svg,
            toolbar_22_history_svg, toolbar_23_done_svg, toolbar_24_mail_svg, toolbar_25_bookmark_svg } };
}

platform::ImageList treePictures()
{
    // Index 0 is the note and 1 the category, matching NotePicture and CategoryPicture.
    return { 16, 15, { tree_note_svg, tree_category_svg } };
}

std::string_view programIcon()
{
    return program_icon_svg;
}
