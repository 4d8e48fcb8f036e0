// CatacombMapsVO: one catacomb map template read as a grid of cells for the
// map window's catacomb view and the catacomb pad: cell (x, y) is the byte
// x + y * width of the map stamp (its "\r\n" pairs removed), '0' a closed
// cell and any other character an open one. The stamp comes from data, so
// every read is bounded by the stamp and indexes are computed in 64 bits.
// GL thread (it looks the template up in World).
#pragma once

#include <string>

class CatacombMap;

class CatacombMapsVO {
public:
    CatacombMapsVO() = default;
    explicit CatacombMapsVO(int mapId);

    // Takes the world's map of that id; an unknown id changes nothing.
    void deserialize(int mapId);
    // The same from a template record.
    void deserialize(CatacombMap const& map);

    int getId() const { return id_; }
    int getMapAttribute() const { return mapAttribute_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getEventId() const { return eventId_; }
    std::string const& getMapStamp() const { return mapStamp_; }

    // The byte at x + y * width, or 0 outside the stamp; a column past the
    // row's end reads into the next row.
    char getElement(int x, int y) const;
    char getMapElement(int x, int y) const { return getElement(x, y); }
    bool getCellPassability(int x, int y) const;
    // The neighbour (x + dx, y + dy) lies on the grid and is not '0'.
    bool getNeighbors(int x, int y, int dx, int dy) const;
    bool getLeftNeighbors(int x, int y) const { return getNeighbors(x, y, -1, 0); }
    bool getRightNeighbors(int x, int y) const { return getNeighbors(x, y, 1, 0); }
    bool getTopNeighbors(int x, int y) const { return getNeighbors(x, y, 0, -1); }
    bool getBottomNeighbors(int x, int y) const { return getNeighbors(x, y, 0, 1); }

private:
    int id_ = 0;
    int mapAttribute_ = 0;
    int width_ = 0;
    int height_ = 0;
    int eventId_ = 0;
    std::string mapStamp_;
};
