"""The development data builder's parts, one module per kind of thing it
builds; tools/devdata/build.py runs them in order. Each part's docstring
says what it writes under OUT/res/ and from what:

    common           the shared helpers: gzip, writing files, packing a bundle
    names            the names read from the client's shared headers
    captions         captions drawn with the client's font (captiontool)
    pictures         PNG pictures and WAV tones from their recipes
    skins            UI skins and atlases from sprite rows
    models           the glTF models made in code (treasures: the collection's)
    tables           the configuration tables, texts and the table list
    sources          the bundles and loose files of data/dev/src/res/
    players          the player sample and the development players' look
    scenes           the scenes' own bundles (guide, shows, intro, Module94/95)
    startup          the start-up's UI bundles and the channel mapping
    client           the client's own bundles (sound, spinner, marker, art)
    login            the login front end's art
    feature_assets   the feature modules' generated effects, atlases, pictures
    feature_bundles  the feature modules' models, skill icons, PK mode atlas
    windows          the feature windows' own bundles and pictures
    maps             the development maps, their tiles and the story's tiles
    update           the resource update's version file and resource list
"""
